// A game in each style played with the real mouse and keyboard: highlight a
// block, burst it, take it back with Ctrl+Z, burst it again and a second
// block after it, then leave with Esc and read the saved game.
#include <algorithm>
#include <sys/wait.h>

#include "BoardText.h"
#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

struct Move {
    Block block;
    std::vector<std::string> after; // the bottom rows once the block has burst
    std::string previewAfter;       // the preview bar's balls, left to right
};

struct StyleGame {
    const char* name;
    SavedGame saved;
    std::string preview;
    unsigned button;
    Move first;
    Move second;
    int score;
    std::vector<std::string> storedQueue; // the queue the file starts with after the game
};

// The preview shows its column lying on its side, the bottom ball at the left.
std::string Sideways(const std::string& column) {
    return std::string(column.rbegin(), column.rend());
}

const StyleGame Games[] = {
    {"Standard",
     SavedGame{.style = Standard, .rows = {".....G.....", ".C...G.Y...", "BCRY.GBYR.B"}},
     "",
     1,
     {{{{6, 10}, {6, 11}, {6, 12}}, 'G'}, {"....C...Y..", "...BCRYBYRB"}, ""},
     {{{{5, 11}, {5, 12}}, 'C'}, {"........Y..", "....BRYBYRB"}, ""},
     8,
     {}},
    {"Continuous",
     SavedGame{.style = Continuous,
               .rows = {"G..........", "GBR.Y.C.YBR"},
               .queue = {"BB", "G", "C", "R", "YYY", "B", "C", "G", "R", "Y"},
               .row12 = "RRRRRRRRRRR"},
     "BB",
     1,
     {{{{1, 10}, {1, 11}}, 'G'}, {"B..........", "BGCRBRYCYBR"}, "YYY"},
     {{{{1, 10}, {1, 11}}, 'B'}, {"Y..........", "Y..........", "YGCRBRYCYBR"}, "B"},
     4,
     {"B", "C", "G", "R", "Y"}},
    {"Shifter",
     SavedGame{.style = Shifter, .rows = {"..G.......R", "B.GY.C.YYRR"}},
     "",
     3,
     {{{{3, 11}, {3, 12}}, 'G'}, {"..........R", "....BYCYYRR"}, ""},
     {{{{10, 12}, {11, 12}, {11, 11}}, 'R'}, {"......BYCYY"}, ""},
     8,
     {}},
    {"MegaShift",
     SavedGame{.style = MegaShift,
               .rows = {"G..........", "GRBYCRBYCRY"},
               .queue = {"YY", "Y", "B", "C", "G", "R", "B", "C", "G", "R"},
               .options = DecimalAveragesBit | DisplayBurstsBit,
               .row12 = "BBBBBBBBBBB"},
     "YY",
     2,
     {{{{1, 10}, {1, 11}}, 'G'}, {"..........Y", "YRBYCRBYCRY"}, "Y"},
     {{{{11, 10}, {11, 11}}, 'Y'}, {"YYRBYCRBYCR"}, "B"},
     4,
     {"B", "C", "G", "R", "B", "C", "G", "R"}},
};

class PlayEachStyle : public ::testing::TestWithParam<StyleGame> {};

void ExpectPreview(GameRun& run, const std::string& shown) {
    if (shown.empty())
        return;
    std::string seen;
    WaitUntil([&] {
        seen = ShownPreview(run.Board(), static_cast<int>(shown.size()));
        return seen == shown;
    });
    EXPECT_EQ(seen, shown) << "the preview bar's balls";
}

void Burst(GameRun& run, int32_t style, const Move& move, unsigned button) {
    const auto [column, row] = *move.block.cells.begin();
    run.ClickCell(column, row, button);
    ExpectHighlight(run, move.block);
    run.ClickCell(column, row, button);
    ExpectRows(run, PaddedRows(style, move.after));
    EXPECT_TRUE(NoOutline(run.Board(), RowsForStyle(style)));
    ExpectPreview(run, move.previewAfter);
}

TEST_P(PlayEachStyle, BurstsUndoesAndSavesTheGameOnEsc) {
    const StyleGame& game = GetParam();
    const int32_t style = game.saved.style;
    const bool feeds = FeedsColumns(style);
    GameRun run(SharedServer(), Encode(game.saved));
    KeepOnFailure keep{run};
    const std::vector<std::string> start = PaddedRows(style, game.saved.rows);

    // The window may be found while its first frame is still reaching the
    // screen: judge the frame once it has had time to arrive.
    std::vector<std::string> frame;
    WaitUntil([&] {
        frame = FrameFaults(run.Board(), feeds);
        return frame.empty();
    });
    EXPECT_TRUE(frame.empty()) << Lines(frame);
    ExpectRows(run, start);
    ExpectPreview(run, Sideways(game.preview));

    Burst(run, style, game.first, game.button);
    run.KeyOnMain("ctrl+z");
    ExpectRows(run, start);
    ExpectPreview(run, Sideways(game.preview));
    ASSERT_FALSE(HasFailure());

    Burst(run, style, game.first, game.button);
    Burst(run, style, game.second, game.button);
    ASSERT_FALSE(HasFailure());

    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    const SavedGameBytes bytes = run.SavedGame();
    const GameState saved = Decode(bytes);
    EXPECT_EQ(saved.position.score, game.score * 100);
    std::vector<std::string> rows = PaddedRows(style, game.second.after);
    if (feeds)
        rows.push_back(std::string(Columns, '.'));
    EXPECT_EQ(AllRows(saved), rows) << "row 12 stays empty in the feeding styles";
    EXPECT_EQ(saved.game.style, style);
    EXPECT_EQ(saved.preferences.nextStyle, style);
    EXPECT_EQ(bytes[171], game.saved.options);
    for (const int32_t s : EveryStyle())
        EXPECT_EQ(saved.statistics[s].gamesPlayed, 0) << "a game left by Esc is not counted";
    for (std::size_t j = 0; j < game.storedQueue.size(); ++j) {
        const std::string& column = game.storedQueue[j];
        std::string stored;
        for (int k = 1; k <= QueueCells; ++k)
            stored += fizzlebead::testing::SymbolOf(saved.position.queue[j + 1][k]);
        EXPECT_EQ(stored, std::string(QueueCells - column.size(), '.') + column)
            << "queue column " << j + 1 << " of the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, PlayEachStyle, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fizzlebead::e2e
