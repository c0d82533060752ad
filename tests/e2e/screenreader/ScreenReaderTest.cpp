// The real program as a screen reader sees it, on a private X server with a
// private session bus and accessibility bus: the board read cell by cell
// against the saved game the program writes, what is highlighted, and what
// the program announces as the player plays with the real mouse.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "Announcements.h"
#include "BoardText.h"
#include "PlayTestSupport.h"
#include "ScreenReader.h"
#include "SessionBus.h"

namespace fizzlebead::e2e {
namespace {

// One X server, one session bus and one screen reader for the test program;
// the reader finds the buses through the variables set here.
ScreenReader& Reader() {
    static std::unique_ptr<SessionBus> bus = SessionBus::Start(SharedServer().displayName());
    static std::unique_ptr<ScreenReader> reader = [] {
        ::setenv("DISPLAY", SharedServer().displayName().c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().c_str(), 1);
        return std::make_unique<ScreenReader>();
    }();
    return *reader;
}

std::string BusVariable() {
    return std::string("DBUS_SESSION_BUS_ADDRESS=") + std::getenv("DBUS_SESSION_BUS_ADDRESS");
}

// The names the reader gives, as the tests' text boards write them.
std::vector<std::string> NamesAsRows(const std::vector<std::vector<ReadCell>>& cells) {
    std::vector<std::string> rows;
    for (const std::vector<ReadCell>& row : cells) {
        std::string text;
        for (const ReadCell& cell : row) {
            char symbol = '?';
            for (int32_t colour = EmptyCell; colour <= ColourCount; ++colour)
                if (ColourName(colour) == cell.name)
                    symbol = testing::SymbolOf(colour);
            text += symbol;
        }
        rows.push_back(text);
    }
    return rows;
}

// Waits until the reader has heard `sentence`; everything heard meanwhile.
std::vector<std::string> HearUntil(ScreenReader& reader, const std::string& sentence) {
    std::vector<std::string> heard;
    WaitUntil([&] {
        for (const std::string& line : reader.Heard(50ms))
            heard.push_back(line);
        return std::find(heard.begin(), heard.end(), sentence) != heard.end();
    });
    return heard;
}

struct StyleCase {
    SavedGame saved;
    std::string burstSentence;
};

TEST(ScreenReader, ReadsTheBoardAsSavedAndHearsHighlightsAndBursts) {
    const StyleCase cases[] = {
        {SavedGame{.style = Standard, .rows = {"..G.......R", "B.GY.C.YYRR"}, .score = 30},
         "Burst 3 red, 6 points. Score 36"},
        {SavedGame{.style = MegaShift,
                   .rows = {"..G.......R", "B.GY.C.YYRR"},
                   .queue = {"GYR", "BB", "C", "R", "YYY", "B", "C", "G", "R", "Y"}},
         "Burst 3 red, 6 points. Score 6. Next column, top to bottom: blue"},
    };
    ScreenReader& reader = Reader();
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.burstSentence);
        const int rows = RowsForStyle(c.saved.style);
        GameRun run(SharedServer(), Encode(c.saved), {BusVariable()});
        KeepOnFailure keep{run};
        ASSERT_TRUE(reader.FindBoard(run.pid(), 30s)) << "no board in the accessible tree";
        EXPECT_EQ(reader.ColumnCount(), 11);
        EXPECT_EQ(reader.Rows(), rows);
        EXPECT_EQ(reader.FindName(ATSPI_ROLE_PUSH_BUTTON, "Undo"), "Undo");
        EXPECT_EQ(reader.FindName(ATSPI_ROLE_STATUS_BAR, "Score "),
                  "Score " + std::to_string(c.saved.score) + ", " +
                      (c.saved.style == Standard ? "Standard" : "MegaShift"));
        EXPECT_EQ(NamesAsRows(reader.Cells()), PaddedRows(c.saved.style, c.saved.rows));
        // The ball under the cursor says the place: the cell does not say it again.
        EXPECT_EQ(reader.Cells()[rows - 1][2].description, "");
        reader.Heard(0ms);

        // Three red balls at the bottom right.
        run.ClickCell(10, rows);
        const std::vector<std::string> heard = HearUntil(reader, "Block of 3 red balls, 6 points");
        EXPECT_NE(std::find(heard.begin(), heard.end(), "Block of 3 red balls, 6 points"),
                  heard.end())
            << Lines(heard);
        std::vector<std::string> selected;
        for (const std::vector<ReadCell>& row : reader.Cells()) {
            std::string text;
            for (const ReadCell& cell : row)
                text += cell.selected ? '#' : '.';
            selected.push_back(text);
        }
        EXPECT_EQ(selected, PaddedRows(c.saved.style, {"..........#", ".........##"}));

        run.ClickCell(11, rows);
        const std::vector<std::string> burst = HearUntil(reader, c.burstSentence);
        EXPECT_NE(std::find(burst.begin(), burst.end(), c.burstSentence), burst.end())
            << Lines(burst);
        const std::vector<std::string> read = NamesAsRows(reader.Cells());

        QuitAnsweringYes(run);
        std::vector<std::string> saved = AllRows(Decode(run.SavedGame()));
        saved.resize(rows);
        EXPECT_EQ(read, saved) << "read:" << Lines(read) << "\nsaved:" << Lines(saved);
    }
}

TEST(ScreenReader, TheFocusedCellFollowsTheCursorMovedWithRealKeys) {
    const SavedGame saved{.style = Continuous, .rows = {"..G.......R", "B.GY.C.YYRR"}};
    ScreenReader& reader = Reader();
    GameRun run(SharedServer(), Encode(saved), {BusVariable()});
    KeepOnFailure keep{run};
    ASSERT_TRUE(reader.FindBoard(run.pid(), 30s)) << "no board in the accessible tree";
    // No window manager gives the window the keys here: the test does.
    run.server().Focus(run.mainWindow());
    std::optional<Cell> focused;
    EXPECT_TRUE(WaitUntil([&] {
        focused = reader.Focused();
        return focused && focused->column == 1 && focused->row == 11;
    })) << "the focus is where the cursor will show";
    reader.Heard(0ms);

    struct Step {
        const char* key;
        int column;
        int row;
        const char* heard;
    };
    // With a screen reader on, the first arrow moves from the focused cell.
    const Step steps[] = {
        {"Right", 2, 11, "focus: Empty, 2, 11"}, {"Up", 2, 10, "focus: Empty, 2, 10"},
        {"End", 11, 10, "focus: Red, 11, 10"},   {"Down", 11, 11, "focus: Red, 11, 11"},
        {"Down", 11, 11, "Edge of the board"},   {"Left", 10, 11, "focus: Red, 10, 11"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        run.KeyOnMain(step.key);
        EXPECT_TRUE(WaitUntil([&] {
            focused = reader.Focused();
            return focused && focused->column == step.column && focused->row == step.row;
        })) << "focus on "
            << (focused ? std::to_string(focused->column) + "," + std::to_string(focused->row)
                        : "nothing");
        const std::vector<std::string> heard = HearUntil(reader, step.heard);
        EXPECT_NE(std::find(heard.begin(), heard.end(), step.heard), heard.end()) << Lines(heard);
    }

    // Space acts on the cursor's cell as a release there does.
    run.KeyOnMain("space");
    const std::vector<std::string> heard = HearUntil(reader, "Block of 3 red balls, 6 points");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Block of 3 red balls, 6 points"), heard.end())
        << Lines(heard);
    // The keypad's Enter is a screen reader's own key: it never acts.
    run.KeyOnMain("KP_Enter");
    run.KeyOnMain("Return");
    EXPECT_TRUE(WaitUntil(
        [&] { return reader.FindName(ATSPI_ROLE_STATUS_BAR, "Score ") == "Score 6, Continuous"; }));
    QuitAnsweringYes(run);
    EXPECT_EQ(Decode(run.SavedGame()).position.score, 600);
}

// The menu bar's titles and the Game menu's items as a screen reader reads
// them, the access keys' ampersands left out.
TEST(ScreenReader, ReadsTheMenusInThePlayersLanguage) {
    struct LanguageCase {
        const char* language;
        const char* board;
        std::vector<std::string> menus;
        const char* yes; // the key of the Yes button of the question before quitting
    };
    const LanguageCase cases[] = {
        {"de",
         "Spielfeld",
         {"Spiel", "Optionen", "Ansicht", "Hilfe", "Neues Spiel", "Rückgängig"},
         "j"},
        {"ja", "盤面", {"ゲーム(G)", "設定(O)", "表示(V)", "ヘルプ(H)", "新しいゲーム(N)"}, "y"},
    };
    ScreenReader& reader = Reader();
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        const SavedGame saved{.style = Standard, .rows = {"RR........."}};
        GameRun run(SharedServer(), Encode(saved),
                    {BusVariable(), std::string("LANGUAGE=") + c.language, "LANG=C.UTF-8"});
        KeepOnFailure keep{run};
        ASSERT_TRUE(reader.FindBoard(run.pid(), 30s, c.board)) << "no board in the accessible tree";
        std::vector<std::string> read;
        for (AtspiRole role : {ATSPI_ROLE_MENU, ATSPI_ROLE_MENU_ITEM})
            for (const std::string& name : reader.Names(role))
                read.push_back(name);
        for (const std::string& menu : c.menus)
            EXPECT_NE(std::find(read.begin(), read.end(), menu), read.end())
                << menu << " not among" << Lines(read);
        for (const char* english : {"Game", "Options", "View", "Help", "New Game"})
            EXPECT_EQ(std::find(read.begin(), read.end(), english), read.end()) << english;
        QuitAnsweringYes(run, c.yes);
    }
}

} // namespace
} // namespace fizzlebead::e2e
