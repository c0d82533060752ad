// A blind player's whole game with the real Orca: a private X server with
// openbox, a private session bus with the accessibility bus, the screen
// reader switched on in the session's settings, Orca speaking through
// speech-dispatcher, and the real program played with real keys. What Orca
// said is read from its debug log.
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "BoardReadings.h"
#include "Orca.h"
#include "PlayTestSupport.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "Selection.h"
#include "SessionBus.h"

namespace fizzlebead::e2e {
namespace {

// What Orca said, without key echoes.
std::vector<std::string> Speech(const std::vector<std::string>& lines) {
    std::vector<std::string> speech;
    for (const std::string& line : lines)
        if (!IsKeyEcho(line))
            speech.push_back(line);
    return speech;
}

bool Said(const std::vector<std::string>& lines, const std::string& part) {
    return AsHeard(lines).find(part) != std::string::npos;
}

// Keeps Orca's debug log with a failed run's files.
struct KeepLogOnFailure {
    GameRun& run;
    Orca& orca;
    ~KeepLogOnFailure() {
        if (::testing::Test::HasFailure())
            std::filesystem::copy_file(orca.logPath(), run.directory() + "/orca-debug.log",
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

// Both versions of Orca's log: 43 (Debian 12) and 48 (Debian 13), whose
// lines carry a time, whose voice is written otherwise and whose key echoes
// lose their trailing space.
TEST(OrcaLog, SpeechAndKeyEchoesAreReadInEitherVersionsLog) {
    const struct {
        const char* line;
        const char* spoken;
        bool keyEcho;
    } cases[] = {
        {"SPEECH OUTPUT: 'Yellow, column 1, row 11'{'average-pitch': 5.0}",
         "Yellow, column 1, row 11", false},
        {"SPEECH OUTPUT: 'Options' voice=system{'established': False}", "Options", false},
        {"SPEECH OUTPUT: 'space '{'family': {'name': 'en'}}", "space ", true},
        {"10:41:07.123456 - SPEECH OUTPUT: 'Block of 4 magenta balls, 12 points' "
         "{'established': False, 'family': {'name': 'English', 'lang': 'en'}}",
         "Block of 4 magenta balls, 12 points", false},
        {"10:41:07.123456 - SPEECH OUTPUT: 'it's a ball' {}", "it's a ball", false},
        {"10:41:08.000001 - SPEECH OUTPUT: 'down' {'established': False}", "down", true},
        {"10:41:08.000001 - SPEECH OUTPUT: 'blank'", "blank", false},
        {"10:41:08.000002 - SPEECH: Speak 'Game' acss: None", "", false},
        {"SPEECH OUTPUT: '", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SpokenText(c.line), c.spoken);
        if (*c.spoken) {
            EXPECT_EQ(IsKeyEcho(c.spoken), c.keyEcho);
        }
    }

    const struct {
        std::vector<std::string> lines;
        std::string heard;
    } utterances[] = {
        {{"left alt", "g", "New Game.", "Ctrl+N."}, "New Game Ctrl+N"},
        {{"alt ", "g ", "New Game Ctrl+N"}, "New Game Ctrl+N"},
        {{"Options...", "Ctrl+O."}, "Options... Ctrl+O"},
        {{"Burst 4 magenta, 12 points. Score 12. Now empty."},
         "Burst 4 magenta, 12 points. Score 12. Now empty"},
    };
    for (const auto& u : utterances)
        EXPECT_EQ(AsHeard(u.lines), u.heard);

    // A line of the Manual is spoken with its line break: Orca 48 writes it
    // on two lines of its log.
    const std::string indent(18, ' ');
    const std::string log = "11:36:17.221881 - SPEECH OUTPUT: '   Fizzlebead Help\n" + indent +
                            "' {'established': False}\n" +
                            "11:36:17.300000 - SPEECH OUTPUT: 'blank' {}\n" +
                            "11:36:17.400000 - SPEECH OUTPUT: 'Contents:\n";
    size_t used = 0;
    EXPECT_EQ(SpokenTexts(log, used), (std::vector<std::string>{"   Fizzlebead Help", "blank"}));
    EXPECT_EQ(log.substr(used), "11:36:17.400000 - SPEECH OUTPUT: 'Contents:\n") << "not whole yet";
    EXPECT_EQ(SpokenTexts(log + indent + "' {}\n", used).back(), "Contents:");
}

class OrcaGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bus_ = SessionBus::Start(SharedServer().displayName()).release();
        // Orca starts its speech service and reads the desktop before it
        // speaks; on a loaded machine that once took it longer than the
        // wait, so a second start is allowed before the tests give up.
        for (int attempt = 1; !orca_; ++attempt) {
            try {
                orca_ =
                    Orca::Start(SharedServer().displayName(), bus_->address(), bus_->directory())
                        .release();
            } catch (const std::exception& error) {
                if (attempt == 2)
                    throw;
                std::cerr << error.what() << "; starting Orca once more\n";
            }
        }
    }
    static void TearDownTestSuite() {
        delete orca_;
        delete bus_;
    }

    // Presses the key on the main window and waits until Orca says
    // `expected`; everything it said on the way, key echoes left out.
    std::vector<std::string> Press(GameRun& run, const std::string& key,
                                   const std::string& expected) {
        orca_->Forget();
        run.KeyOnMain(key);
        return Hear(key, expected);
    }
    // The same for a key pressed wherever the keys go now: a menu, a window
    // over the main window.
    std::vector<std::string> PressHere(GameRun& run, const std::string& key,
                                       const std::string& expected) {
        orca_->Forget();
        run.server().Key(key);
        return Hear(key, expected);
    }

    std::vector<std::string> Hear(const std::string& key, const std::string& expected) {
        const std::vector<std::string> heard = Speech(orca_->HearUntil(expected));
        EXPECT_TRUE(Said(heard, expected))
            << "after " << key << " Orca said:" << Lines(heard) << "\nnot: " << expected
            << "\n(its log: " << orca_->logPath() << ")";
        std::cout << key << ": " << Words(heard) << " words, " << std::fixed << std::setprecision(1)
                  << Seconds(heard) << " s:" << Lines(heard) << "\n";
        return heard;
    }

    static int Words(const std::vector<std::string>& heard) {
        int words = 0;
        for (const std::string& line : heard) {
            std::istringstream split(line);
            for (std::string word; split >> word;)
                ++words;
        }
        return words;
    }
    // How long it takes to hear, from its words at Orca's usual rate of
    // about 180 words a minute.
    static double Seconds(const std::vector<std::string>& heard) { return Words(heard) / 3.0; }

    static SessionBus* bus_;
    static Orca* orca_;
};

SessionBus* OrcaGame::bus_ = nullptr;
Orca* OrcaGame::orca_ = nullptr;

TEST_F(OrcaGame, ABlindPlayerHearsTheBoardEveryOutcomeAndTheEnd) {
    // Magenta 4 at the bottom left under a yellow ball, a red pair at the
    // right.
    const SavedGame saved{.style = Standard, .rows = {"Y.........R", "CCCC......R"}};
    GameRun run(SharedServer(), Encode(saved), {bus_->Variable()});
    KeepOnFailure keep{run};
    KeepLogOnFailure keepLog{run, *orca_};

    // The cursor's cell is heard as the window opens.
    const std::vector<std::string> start = Speech(orca_->HearUntil("Magenta, 1, 12"));
    EXPECT_TRUE(Said(start, "Magenta, 1, 12")) << Lines(start);

    // Up and down speak the one cell, not its row, and its place once: no
    // "row 11" of the screen reader's own before it.
    const std::vector<std::string> up = Press(run, "Up", "Yellow, 1, 11");
    EXPECT_FALSE(Said(up, "Red")) << "the rest of the row:" << Lines(up);
    EXPECT_FALSE(Said(up, "row")) << "the place twice:" << Lines(up);
    const std::vector<std::string> right = Press(run, "Right", "Empty, 2, 11");
    EXPECT_FALSE(Said(right, "column")) << "the place twice:" << Lines(right);
    Press(run, "Left", "Yellow, 1, 11");
    Press(run, "Up", "Empty, 1, 10");
    Press(run, "Down", "Yellow, 1, 11");
    Press(run, "Down", "Magenta, 1, 12");
    Press(run, "Down", "Edge of the board");

    Press(run, "Up", "Yellow, 1, 11");
    Press(run, "space", "Single yellow ball, no block");
    Press(run, "Down", "Magenta, 1, 12");
    Press(run, "space", "Block of 4 magenta balls, 12 points");
    Press(run, "End", "Red, 11, 12");
    Press(run, "space", "Highlight removed");
    Press(run, "Home", "Magenta, 1, 12");

    // Orca's key for the status bar (Insert and the keypad's Enter, twice)
    // reads the score and the style once.
    orca_->Forget();
    run.KeyOnMain("KP_Insert+KP_Enter");
    run.KeyOnMain("KP_Insert+KP_Enter");
    // Orca 43 names the role "statusbar".
    const std::vector<std::string> bar = Hear("Insert+KP_Enter twice", "Score 0, Standard");
    EXPECT_FALSE(Said(bar, "Score:")) << "read twice over:" << Lines(bar);
    EXPECT_FALSE(Said(bar, "Standard Standard")) << "read twice over:" << Lines(bar);

    // The board at once: a row, the best blocks and what is left, then the
    // cursor to the next best block and round again to the first.
    Press(run, "r", "Row 12: 4 magenta, 6 empty, red");
    Press(run, "b",
          "Blocks: 2, best first: 4 magenta at column 1, row 12, 12 points; 2 red at column "
          "11, row 11, 2 points");
    Press(run, "l", "Balls left: 7, blocks: 2. Clear 3 more for the bonus");
    Press(run, "n", "2 of 2: 2 red at column 11, row 11, 2 points");
    Press(run, "n", "1 of 2: 4 magenta at column 1, row 12, 12 points");
    Press(run, "c", "Column 1, top to bottom: 10 empty, yellow, magenta");
    // The next block along the rows, the next red ball, the next magenta.
    Press(run, "k", "2 red at column 11, row 11, 2 points");
    Press(run, "4", "Red, 11, 12");
    Press(run, "2", "Magenta, 1, 12");

    // The keypad's Enter is Orca's where-am-I: it tells the cell and leaves
    // the board alone, so the next Space highlights rather than bursts.
    Press(run, "KP_Enter", "Magenta");
    Press(run, "space", "Block of 4 magenta balls, 12 points");
    Press(run, "space", "Burst 4 magenta, 12 points. Score 12. Now empty");
    Press(run, "ctrl+z", "Undone. Score 0. Now magenta");
    Press(run, "ctrl+z", "Nothing to undo");

    // Play to the end: the magenta block (the yellow ball falls, and the
    // board closes up to the right), then the red pair; one yellow ball is
    // left.
    Press(run, "space", "Block of 4 magenta balls, 12 points");
    Press(run, "space", "Burst 4 magenta, 12 points. Score 12. Now empty");
    Press(run, "End", "Red, 11, 12");
    Press(run, "space", "Block of 2 red balls, 2 points");
    // The hint finds the one block left and is heard as it.
    Press(run, "ctrl+h", "Hint: 2 red at column 11, row 11, 2 points");
    run.KeyOnMain("space");
    const std::vector<std::string> end = Speech(orca_->HearUntil("total 94"));
    EXPECT_TRUE(Said(end, "High Score!")) << Lines(end);
    EXPECT_TRUE(Said(end, "No block left. Balls left: 1, breaker bonus 80, total 94"))
        << Lines(end);

    // Closing the Game Over window starts the next game, heard at once.
    const std::optional<::Window> over = run.WaitForWindow("High Score!");
    ASSERT_TRUE(over.has_value());
    run.KeyOn(*over, "Return");
    const std::vector<std::string> next = Speech(orca_->HearUntil("New game, Standard"));
    EXPECT_TRUE(Said(next, "New game, Standard. Score 0")) << Lines(next);
    QuitAnsweringYes(run);
}

TEST_F(OrcaGame, ABlindPlayerHearsTheMenusAndTheWindows) {
    SavedGame saved{.style = Standard, .rows = {"Y.........R", "CCCC......R"}};
    saved.statistics[Shifter - 1] = {.gamesPlayed = 12, .averageScore = 34500, .highScore = 900};
    GameRun run(SharedServer(), Encode(saved), {bus_->Variable()});
    KeepOnFailure keep{run};
    KeepLogOnFailure keepLog{run, *orca_};
    orca_->HearUntil("Magenta, 1, 12");

    // Options: the style list says the style it holds as it takes the
    // focus, and an arrow key the style it chose.
    PressHere(run, "ctrl+o", "Options dialog");
    for (int control = 1; control <= 5; ++control)
        PressHere(run, "Tab", "check box");
    const std::vector<std::string> style = PressHere(run, "Tab", "Standard");
    EXPECT_TRUE(Said(style, "Game style:")) << Lines(style);
    EXPECT_TRUE(Said(style, "combo box")) << Lines(style);
    PressHere(run, "Down", "Continuous");
    PressHere(run, "Down", "Shifter");
    PressHere(run, "Up", "Continuous");
    PressHere(run, "Escape", "Magenta, 1, 12");

    // Statistics: a table, a style's row at a time and a figure with its
    // heading along the row, not the whole window in one breath.
    const std::vector<std::string> statistics = PressHere(run, "ctrl+s", "Standard");
    EXPECT_TRUE(Said(statistics, "Statistics dialog")) << Lines(statistics);
    EXPECT_FALSE(Said(statistics, "Shifter")) << "the whole table at once:" << Lines(statistics);
    PressHere(run, "Down", "Continuous");
    const std::vector<std::string> shifter = PressHere(run, "Down", "900");
    EXPECT_TRUE(Said(shifter, "Shifter 12 345.0 900")) << Lines(shifter);
    PressHere(run, "Right", "Games");
    PressHere(run, "Right", "Average");
    PressHere(run, "Escape", "Magenta, 1, 12");

    // Alt and a letter open a menu; each item says its shortcut, and Shapes
    // on Balls whether it is checked. A menu opening or closing is no new
    // window: Orca does not name the main window again.
    auto inMenus = [&](const std::string& key, const std::string& expected) {
        const std::vector<std::string> heard = PressHere(run, key, expected);
        EXPECT_FALSE(Said(heard, "Fizzlebead frame")) << "after " << key << ":" << Lines(heard);
    };
    inMenus("alt+g", "New Game Ctrl+N");
    inMenus("Down", "Hint Ctrl+H");
    inMenus("Escape", "Game");
    inMenus("Escape", "Magenta, 1, 12");
    inMenus("alt+v", "Normal Size Ctrl+0");
    inMenus("Up", "Shapes on Balls check box not checked");
    inMenus("Return", "Magenta, 1, 12");
    inMenus("alt+v", "Normal Size Ctrl+0");
    inMenus("Up", "Shapes on Balls check box checked");
    inMenus("Escape", "View");
    inMenus("Escape", "Magenta, 1, 12");

    // Alt alone highlights the menu bar; the arrows walk it.
    inMenus("alt", "Game");
    inMenus("Right", "Options");
    inMenus("Down", "Options... Ctrl+O");
    inMenus("Escape", "Options");
    inMenus("Escape", "Magenta, 1, 12");

    // The Manual is read line by line with the arrows.
    PressHere(run, "alt+h", "Manual...");
    PressHere(run, "Return", "Fizzlebead - Manual dialog");
    PressHere(run, "Tab", "read only text");
    PressHere(run, "Down", "Fizzlebead Help");
    // A rule of hyphens is a blank line, not "53 dash characters".
    const std::vector<std::string> rule = PressHere(run, "Down", "blank");
    EXPECT_FALSE(Said(rule, "dash")) << Lines(rule);
    PressHere(run, "Down", "blank");
    PressHere(run, "Down", "Contents:");
    PressHere(run, "Down", "1. Playing Fizzlebead");
    PressHere(run, "Escape", "Magenta, 1, 12");

    // The Version History and About hand the keys back to the board's
    // cursor too, not to the Undo button; About reads its version.
    PressHere(run, "alt+h", "Manual...");
    PressHere(run, "Down", "Version History...");
    PressHere(run, "Return", "Version History dialog");
    PressHere(run, "Escape", "Magenta, 1, 12");
    PressHere(run, "alt+h", "Manual...");
    PressHere(run, "Down", "Version History...");
    PressHere(run, "Down", "About...");
    PressHere(run, "Return", "Version:");
    PressHere(run, "Escape", "Magenta, 1, 12");

    // Esc on the board asks before the game closes; No, the default, keeps
    // it.
    PressHere(run, "Escape", "Do you really want to quit? The game is saved for next time");
    PressHere(run, "Return", "Magenta, 1, 12");
    QuitAnsweringYes(run);
}

TEST_F(OrcaGame, ABlindPlayerHearsTheNextColumnAsItWillStand) {
    // A red pair in the first column; when it bursts the column goes and a
    // new one comes in from the bar, and the next one shows there.
    const SavedGame saved{.style = Continuous, .rows = {"R.........G", "R.........G"}};
    GameRun run(SharedServer(), Encode(saved), {bus_->Variable()});
    KeepOnFailure keep{run};
    KeepLogOnFailure keepLog{run, *orca_};
    orca_->HearUntil("Red, 1, 11");
    Press(run, "Up", "Red, 1, 10");
    Press(run, "space", "Block of 2 red balls, 2 points");
    const std::vector<std::string> burst = Press(run, "space", "Next column, top to bottom:");
    EXPECT_TRUE(Said(burst, "Burst 2 red, 2 points. Score 2")) << Lines(burst);
    QuitAnsweringYes(run);

    // The column the bar shows, its highest ball first: the bar holds the
    // column's lowest cells.
    const GameState state = Decode(run.SavedGame());
    const char* const names[] = {"", "blue", "magenta", "green", "red", "yellow"};
    std::string column;
    for (int cell = QueueCells - state.position.previewCount + 1; cell <= QueueCells; ++cell)
        column += std::string(column.empty() ? "" : ", ") + names[state.position.preview[cell]];
    EXPECT_TRUE(Said(burst, "Next column, top to bottom: " + column)) << Lines(burst);
}

// On dealt Standard boards, the biggest block is found with N (once more
// when the cursor already stood on it) and burst with two Spaces; the keys
// and the seconds of speech are printed as a table.
TEST_F(OrcaGame, ABlindPlayerFindsAndBurstsTheBiggestBlockInAFewKeys) {
    std::cout << "| board | biggest block | keys to find | speech to find | keys to burst | "
                 "speech in all |\n|---|---|---|---|---|---|\n";
    for (const uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const SavedGameBytes dealt = DefaultSavedGame(random);
        const GameState state = Decode(dealt);
        ASSERT_EQ(state.game.style, Standard);
        const std::vector<fizzlebead::Block> blocks = BestBlocks(state);
        ASSERT_FALSE(blocks.empty());
        const fizzlebead::Block best = blocks.front();
        GameRun run(SharedServer(), dealt, {bus_->Variable()});
        KeepOnFailure keep{run};
        KeepLogOnFailure keepLog{run, *orca_};
        orca_->HearUntil(", 1, 12");

        std::vector<std::string> heard;
        int keys = 0;
        for (bool found = false; !found && keys < 2;) {
            const std::vector<std::string> said = Press(run, "n", " points");
            heard.insert(heard.end(), said.begin(), said.end());
            found = Said(said, "1 of ");
            ++keys;
        }
        const double toFind = Seconds(heard);
        const std::string size = std::to_string(best.size);
        EXPECT_TRUE(Said(heard, "1 of " + std::to_string(blocks.size()) + ": " + size + " "))
            << Lines(heard);
        for (const std::string& expected : {"Block of " + size, "Burst " + size}) {
            const std::vector<std::string> said = Press(run, "space", expected);
            heard.insert(heard.end(), said.begin(), said.end());
        }
        const int allKeys = keys + 2;
        std::cout << "| " << seed << " | " << best.size << " balls | " << keys << " | "
                  << std::fixed << std::setprecision(1) << toFind << " s | " << allKeys << " | "
                  << Seconds(heard) << " s |\n";
        EXPECT_LE(keys, 3);
        EXPECT_LE(toFind, 10.0);
        QuitAnsweringYes(run);
        EXPECT_EQ(Decode(run.SavedGame()).position.score, BlockPoints(best.size) * 100);
    }
}

} // namespace
} // namespace fizzlebead::e2e
