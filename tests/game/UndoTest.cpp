/*
 * Plays bursts through SelectAndBurst on small boards, calls Undo and compares the result with a
 * copy of the state taken earlier or with known values. A burst leaves what Undo needs in
 * position.undo and raises undoAvailable, and Undo lowers it again, so only one step can be taken
 * back. In the feeding styles the queue head and the preview must return together with the board.
 */
#include <gtest/gtest.h>

#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "Releases.h"
#include "Undo.h"

namespace fizzlebead {
namespace {

using testing::BoardText;
using testing::ColumnFromText;
using testing::FixedRandom;
using testing::MakeGame;
using testing::SelectAndBurst;

TEST(Undo, TakesBackTheLastBurstOnce) {
    GameState state = MakeGame(Standard, {
                                             "..Y........",
                                             "RRG........",
                                             "BYYBGGBYCBC",
                                         });
    // A score other than zero shows that Undo restores the earlier value and does not merely clear
    // it.
    state.position.score = 700;
    const GameState before = state;
    FixedRandom random(0);
    SelectAndBurst(state, random, 2, 11);
    ASSERT_TRUE(state.position.undoAvailable);

    EXPECT_TRUE(Undo(state));
    EXPECT_EQ(state.position.board, before.position.board);
    EXPECT_EQ(state.position.score, 700);
    EXPECT_FALSE(state.position.undoAvailable);

    const GameState undone = state;
    EXPECT_FALSE(Undo(state)); // unavailable: nothing happens
    EXPECT_EQ(state.position.board, undone.position.board);
    EXPECT_EQ(state.position.score, undone.position.score);
}

TEST(Undo, ForgetsABlockHighlightedAfterTheBurst) {
    GameState state = MakeGame(Standard, {
                                             "RRG........",
                                             "BYYBGGBYCBC",
                                         });
    FixedRandom random(0);
    SelectAndBurst(state, random, 1, 11);
    // Row 12 is the bottom row, where columns 5 and 6 hold two touching G balls, so this release
    // highlights a block on the board as it stands after the burst.
    ReleaseOnCell(state, random, 5, 12);
    ASSERT_EQ(state.highlight.shown, 1);

    Undo(state);

    EXPECT_EQ(state.highlight.shown, 0);
    EXPECT_EQ(state.highlight.count, 0);
    EXPECT_EQ(state.highlight.marked, BoardCells{});
    // The red pair is back at this cell. A highlight that outlived the undo could make this
    // release burst the block, when it should only select it.
    EXPECT_EQ(ReleaseOnCell(state, random, 1, 11).action, ReleaseAction::Select); // not a burst
}

TEST(Undo, AfterAFeedBringsTheSameColumnsBack) {
    for (const int32_t style : {Continuous, MegaShift}) {
        SCOPED_TRACE(style);
        GameState state = MakeGame(style, {
                                              "....G......",
                                              "BYGRRRBYGBY",
                                          });
        // The burst takes the columns in slots 21 and 22, and the head then wraps round to slot 1.
        state.position.queueHead = 21;
        state.position.queue[21] = ColumnFromText("C");
        state.position.queue[22] = ColumnFromText("RB");
        state.position.queue[1] = ColumnFromText("GGY");
        // The preview is taken from the column at the queue head, so it is loaded after the slots
        // are filled by hand and before the copy is made.
        LoadPreview(state);
        const GameState before = state;
        testing::FixedRandom random(3);
        SelectAndBurst(state, random, 5, 11);
        ASSERT_EQ(state.position.queueHead, 1);
        const std::string fedBoard = BoardText(state);

        Undo(state);
        EXPECT_EQ(state.position.board, before.position.board);
        EXPECT_EQ(state.position.queueHead, 21);
        EXPECT_EQ(state.position.preview, before.position.preview);
        // Slot 21 holds the single ball "C", hence a count of 1.
        EXPECT_EQ(state.position.previewCount, 1);
        EXPECT_EQ(state.position.undo.queueSaved, 0);

        // A different random source must still give the same board, because the columns fed in
        // come from the restored queue and not from new draws.
        testing::FixedRandom other(1);
        SelectAndBurst(state, other, 5, 11);
        EXPECT_EQ(BoardText(state), fedBoard);
        EXPECT_EQ(state.position.queueHead, 1);
        EXPECT_EQ(state.position.preview, ColumnFromText("GGY"));
    }
}

TEST(Undo, LeavesTheQueueAloneOutsideTheFeedingStyles) {
    // A Standard game after a Continuous one whose last burst saved the queue.
    GameState state = MakeGame(Standard, {"RRBGBYGBYGG"});
    // The planted head 7 differs from the real head 3, so an Undo that used the saved queue here
    // would move the head and change the preview.
    state.position.undo.queueSaved = 1;
    state.position.undo.queueHead = 7;
    state.position.queueHead = 3;
    state.position.queue[3] = ColumnFromText("BB");
    LoadPreview(state);
    FixedRandom random(0);
    SelectAndBurst(state, random, 1, 12);

    Undo(state);
    EXPECT_EQ(state.position.queueHead, 3);
    EXPECT_EQ(state.position.preview, ColumnFromText("BB"));
    // Undo does not clear the flag either: outside the feeding styles it leaves the saved queue
    // untouched.
    EXPECT_EQ(state.position.undo.queueSaved, 1);
}

} // namespace
} // namespace fizzlebead
