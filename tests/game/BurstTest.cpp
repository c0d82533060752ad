/*
 * Checks what a burst does to the score, the highlight, the undo snapshot and the outcome handed
 * back to the caller. A burst needs a selected block: one release on a ball selects its block, and
 * a second release on that block bursts it. The checks set up a small text board, go through those
 * two steps and then look at both the changed state and the returned outcome. How the board closes
 * up afterwards matters here only for whether the game goes on.
 */
#include <gtest/gtest.h>

#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "Releases.h"

namespace fizzlebead {
namespace {

using testing::BoardText;
using testing::FixedRandom;
using testing::MakeGame;
using testing::Rows;
using testing::SelectAndBurst;

struct SizeCase {
    int balls;
    Cue cue;
    bool big;
};

// A red run of `balls` along the bottom row and a spare green pair above
// it, so that the game goes on.
GameState RedRun(int balls) {
    std::string bottom(Columns, 'B');
    for (int column = 0; column < balls; ++column)
        bottom[column] = 'R';
    return MakeGame(Standard, {"GG.........", bottom});
}

TEST(BurstBlock, ScoresTheBlockAndAsksForTheCueOfItsSize) {
    // The cases stand on both sides of the limit: 9 balls still get the small cue, 10 the big one.
    const SizeCase cases[] = {
        {2, Cue::Pop1, false},
        {9, Cue::Pop1, false},
        {10, Cue::Pop2, true},
        {11, Cue::Pop2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balls) + " balls");
        GameState state = RedRun(c.balls);
        // Starting above zero shows that the points are added to the score, and gives the snapshot
        // a value of its own to keep.
        state.position.score = 300;
        FixedRandom random(0);
        const BurstOutcome outcome = SelectAndBurst(state, random, 1, 12);
        EXPECT_EQ(outcome.count, c.balls);
        EXPECT_EQ(outcome.cue, c.cue);
        EXPECT_EQ(outcome.big, c.big);
        // Two balls add 100 * 2 * 1 = 200 and make 500; ten add 9000 and make 9300.
        EXPECT_EQ(state.position.score, 300 + 100 * c.balls * (c.balls - 1));
        EXPECT_EQ(state.position.undo.score, 300);
        EXPECT_EQ(state.position.score % 100, 0);
    }
}

TEST(BurstBlock, ReportsTheBurstBallsAndTakesTheSnapshotFirst) {
    GameState state = MakeGame(Standard, {
                                             ".Y.........",
                                             "GYG........",
                                             "BYYBRCBRCBB",
                                         });
    state.preferences.displayBursts = 0;
    const GameState before = state;
    FixedRandom random(0);
    // The two releases fall on different balls of the yellow block, (2, 12) and (3, 12). The
    // second bursts because it lands inside the highlighted block; it need not be the same cell.
    ASSERT_EQ(ReleaseOnCell(state, random, 2, 12).action, ReleaseAction::Select);
    const ReleaseOutcome release = ReleaseOnCell(state, random, 3, 12);
    ASSERT_EQ(release.action, ReleaseAction::Burst);
    const BurstOutcome& outcome = release.burst;

    ASSERT_EQ(outcome.burst.size(), 4u);
    // The burst balls are reported column by column, and from the top down within a column.
    const int expected[4][2] = {{2, 10}, {2, 11}, {2, 12}, {3, 12}};
    for (size_t i = 0; i < outcome.burst.size(); ++i) {
        EXPECT_EQ(outcome.burst[i].column, expected[i][0]);
        EXPECT_EQ(outcome.burst[i].row, expected[i][1]);
        EXPECT_EQ(outcome.burst[i].colour, YellowBall);
    }
    EXPECT_FALSE(outcome.showBursts);
    EXPECT_FALSE(outcome.shownUnderBursts);
    EXPECT_EQ(state.position.undo.board, before.position.board);
    EXPECT_EQ(state.highlight.shown, 0);
    EXPECT_EQ(state.highlight.count, 0);
    EXPECT_EQ(state.highlight.marked, BoardCells{});
    EXPECT_TRUE(state.position.undoAvailable); // the blue pair at the right is left
    EXPECT_FALSE(outcome.gameOver);
}

TEST(BurstBlock, ShowsBurstPicturesOverTheBoardBeforeTheBurstWithoutTheHighlight) {
    // Burst pictures are on by default in MakeGame. The outcome then carries a state to draw
    // beneath them: the board still with its balls, but with the highlight already taken off.
    GameState state = RedRun(3);
    const GameState before = state;
    FixedRandom random(0);
    const BurstOutcome outcome = SelectAndBurst(state, random, 1, 12);
    EXPECT_TRUE(outcome.showBursts);
    ASSERT_TRUE(outcome.shownUnderBursts);
    EXPECT_EQ(outcome.shownUnderBursts->position.board, before.position.board);
    EXPECT_EQ(outcome.shownUnderBursts->highlight.shown, 0);
    EXPECT_EQ(outcome.shownUnderBursts->highlight.marked, BoardCells{});
}

TEST(BurstBlock, WithoutAHighlightedBlockChangesNothing) {
    GameState state = RedRun(3);
    FixedRandom random(0);
    // Called directly, with nothing selected, so there is no block to burst; the board must equal
    // a freshly built one and the score stay at zero.
    const BurstOutcome outcome = BurstBlock(state, random);
    EXPECT_TRUE(outcome.burst.empty());
    EXPECT_EQ(outcome.cue, Cue::None);
    EXPECT_EQ(state.position.board, RedRun(3).position.board);
    EXPECT_EQ(state.position.score, 0);
}

TEST(BurstBlock, AFullBoardOfOneColourClearsAndEndsTheGame) {
    // 12 rows of 11 columns make one block of 132 balls.
    GameState state = MakeGame(Standard, Rows(FullRows, std::string(Columns, 'G')));
    // Set beforehand so that finding it false afterwards is the work of the burst that ended the
    // game, not the default value.
    state.position.undoAvailable = true;
    FixedRandom random(0);
    ASSERT_EQ(ReleaseOnCell(state, random, 6, 6).action, ReleaseAction::Select);
    ASSERT_EQ(state.highlight.count, 132);
    const BurstOutcome outcome = ReleaseOnCell(state, random, 6, 6).burst;

    // 100 * 132 * 131 is 1729200. The report shows hundredths of the stored figures: 17292 for the
    // score, 100 for the bonus of 10000, and 17392 together.
    EXPECT_EQ(state.position.score, 100 * 132 * 131);
    EXPECT_EQ(outcome.cue, Cue::Pop2);
    EXPECT_TRUE(outcome.gameOver);
    EXPECT_FALSE(state.position.undoAvailable);
    EXPECT_EQ(state.game.breakerBonus, 10000);
    EXPECT_EQ(outcome.report.ScoreText, "17292");
    EXPECT_EQ(outcome.report.BonusText, "100");
    EXPECT_EQ(outcome.report.TotalText, "17392");
    EXPECT_EQ(BoardText(state), testing::ExpectedBoard(FullRows, {}));
}

TEST(BurstBlock, AFedColumnThatBringsAPairKeepsTheGameGoing) {
    // Without the new column no two neighbours would share a colour.
    GameState state = MakeGame(Continuous, {
                                               "R..........",
                                               "RBYGBYGBYGB",
                                           });
    state.position.queueHead = 1;
    state.position.queue[1] = testing::ColumnFromText("BB");
    // Has to come after the queue is written, since it brings the preview in line with the column
    // at the head.
    LoadPreview(state);
    FixedRandom random(0);
    // The red pair empties column 1, and the columns left hold no pair. The fed column puts two
    // blue balls there, so the check for the end of the game must come after the feeding.
    EXPECT_FALSE(SelectAndBurst(state, random, 1, 11).gameOver);
    EXPECT_TRUE(state.position.undoAvailable);
}

} // namespace
} // namespace fizzlebead
