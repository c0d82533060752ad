// The last burst of a game shows the Game Over window over the finished
// board; Enter there starts the next game, counted and saved at once.
#include <sys/wait.h>

#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

struct LastBurst {
    const char* name;
    SavedGame saved;
    Block pair;
    std::vector<std::string> finished; // the bottom rows left on the board
    const char* caption;
    StyleStatistics counted; // the style's statistics once the next game begins
};

const LastBurst Endings[] = {
    // The board cleared: a breaker bonus of 100 on top of the pair's 2 points
    // beats the high score of 0.
    {"ClearedStandardBoard",
     SavedGame{.style = Standard, .rows = {".........GG"}},
     {{{10, 12}, {11, 12}}, 'G'},
     {"..........."},
     "High Score!",
     {1, 10200, 102}},
    // The two columns fed in bring no pair: 11 balls are left, no bonus, and
    // the total of 2 stays under the high score.
    {"NoPairFedInMegaShift",
     SavedGame{.style = MegaShift,
               .rows = {"BRBRBRBRBGG"},
               .queue = {"Y", "C", "B", "B", "B", "B", "B", "B", "B", "B"},
               .statistics = {{{}, {}, {}, {3, 5000, 500}}}},
     {{{10, 11}, {11, 11}}, 'G'},
     {"YCBRBRBRBRB"},
     "Game Over!",
     {4, 3800, 500}},
};

class GameOver : public ::testing::TestWithParam<LastBurst> {};

// The rows as shown, with the cells the window covers read as expected.
std::vector<std::string> RowsBeside(GameRun& run, const Rect& window,
                                    const std::vector<std::string>& expected) {
    std::vector<std::string> rows = run.Rows(static_cast<int>(expected.size()));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
        for (int c = 1; c <= Columns; ++c) {
            const Point cell = run.OnScreen(CellOrigin(c, r));
            const bool covered = cell.x + 20 > window.left && cell.x < window.left + window.width &&
                                 cell.y + 20 > window.top && cell.y < window.top + window.height;
            if (covered)
                rows[r - 1][c - 1] = expected[r - 1][c - 1];
        }
    return rows;
}

TEST_P(GameOver, EnterStartsTheNextGameCountedAndSaved) {
    const LastBurst& ending = GetParam();
    const int32_t style = ending.saved.style;
    const int rows = RowsForStyle(style);
    GameRun run(SharedServer(), Encode(ending.saved));
    KeepOnFailure keep{run};

    const auto [column, row] = *ending.pair.cells.begin();
    run.ClickCell(column, row);
    ExpectHighlight(run, ending.pair);
    run.ClickCell(column, row);
    const std::optional<::Window> window = run.WaitForWindow(ending.caption);
    ASSERT_TRUE(window.has_value()) << "no window \"" << ending.caption << "\"";
    const Rect over = run.server().Geometry(*window);
    const std::vector<std::string> finished = PaddedRows(style, ending.finished);
    EXPECT_TRUE(WaitUntil([&] { return RowsBeside(run, over, finished) == finished; }))
        << "beside the window the board shows" << Lines(RowsBeside(run, over, finished));
    const Point board = run.OnScreen(Point{0, 0});
    EXPECT_TRUE(over.left > board.x && over.left + over.width < board.x + 248 &&
                over.top > board.y - 20 && over.top + over.height < board.y + 274)
        << "the Game Over window lies at " << over.left << "," << over.top;

    run.KeyOn(*window, "Return");
    ASSERT_TRUE(run.WaitForWindowGone(ending.caption));
    // A new board, every cell in play holding a ball.
    EXPECT_TRUE(WaitUntil([&] {
        for (const std::string& shown : run.Rows(rows))
            if (shown.find_first_not_of("BCGRY") != std::string::npos)
                return false;
        return true;
    })) << "the board shows"
        << Lines(run.Rows(rows));

    // The finished game is on disk before the program ends.
    EXPECT_TRUE(WaitUntil([&] {
        const std::optional<GameState> now = SavedGameNow(run);
        return now && now->statistics[style].gamesPlayed == ending.counted.gamesPlayed;
    })) << "the counted game was not saved at once";

    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    const GameState saved = Decode(run.SavedGame());
    EXPECT_EQ(saved.statistics[style].gamesPlayed, ending.counted.gamesPlayed);
    EXPECT_EQ(saved.statistics[style].averageScore, ending.counted.averageScore);
    EXPECT_EQ(saved.statistics[style].highScore, ending.counted.highScore * 100);
    EXPECT_EQ(saved.position.score, 0);
    EXPECT_EQ(saved.game.style, style);
    const std::vector<std::string> all = AllRows(saved);
    for (int r = 1; r <= FullRows; ++r) {
        const bool inPlay = r <= rows;
        EXPECT_EQ(all[r - 1].find_first_not_of(inPlay ? "BCGRY" : "."), std::string::npos)
            << "row " << r << " of the saved board: " << all[r - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(LastBursts, GameOver, ::testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fizzlebead::e2e
