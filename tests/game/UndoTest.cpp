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
    state.Score = 700;
    const GameState before = state;
    FixedRandom random(0);
    SelectAndBurst(state, random, 2, 11);
    ASSERT_TRUE(state.UndoAvailable);

    EXPECT_TRUE(Undo(state));
    EXPECT_EQ(state.Board, before.Board);
    EXPECT_EQ(state.Score, 700);
    EXPECT_FALSE(state.UndoAvailable);

    const GameState undone = state;
    EXPECT_FALSE(Undo(state)); // unavailable: nothing happens
    EXPECT_EQ(state.Board, undone.Board);
    EXPECT_EQ(state.Score, undone.Score);
}

TEST(Undo, ForgetsABlockHighlightedAfterTheBurst) {
    GameState state = MakeGame(Standard, {
                                             "RRG........",
                                             "BYYBGGBYCBC",
                                         });
    FixedRandom random(0);
    SelectAndBurst(state, random, 1, 11);
    ReleaseOnCell(state, random, 5, 12);
    ASSERT_EQ(state.SelectionShown, 1);

    Undo(state);

    EXPECT_EQ(state.SelectionShown, 0);
    EXPECT_EQ(state.SelectedCount, 0);
    EXPECT_EQ(state.Selection, BoardCells{});
    EXPECT_EQ(ReleaseOnCell(state, random, 1, 11).action, ReleaseAction::Select); // not a burst
}

TEST(Undo, AfterAFeedBringsTheSameColumnsBack) {
    for (const int32_t style : {Continuous, MegaShift}) {
        SCOPED_TRACE(style);
        GameState state = MakeGame(style, {
                                              "....G......",
                                              "BYGRRRBYGBY",
                                          });
        state.QueueHead = 21;
        state.ColumnQueue[21] = ColumnFromText("C");
        state.ColumnQueue[22] = ColumnFromText("RB");
        state.ColumnQueue[1] = ColumnFromText("GGY");
        LoadPreview(state);
        const GameState before = state;
        testing::FixedRandom random(3);
        SelectAndBurst(state, random, 5, 11);
        ASSERT_EQ(state.QueueHead, 1);
        const std::string fedBoard = BoardText(state);

        Undo(state);
        EXPECT_EQ(state.Board, before.Board);
        EXPECT_EQ(state.QueueHead, 21);
        EXPECT_EQ(state.PreviewColumn, before.PreviewColumn);
        EXPECT_EQ(state.PreviewCount, 1);
        EXPECT_EQ(state.Undo.UndoQueueSaved, 0);

        testing::FixedRandom other(1);
        SelectAndBurst(state, other, 5, 11);
        EXPECT_EQ(BoardText(state), fedBoard);
        EXPECT_EQ(state.QueueHead, 1);
        EXPECT_EQ(state.PreviewColumn, ColumnFromText("GGY"));
    }
}

TEST(Undo, LeavesTheQueueAloneOutsideTheFeedingStyles) {
    // A Standard game after a Continuous one whose last burst saved the queue.
    GameState state = MakeGame(Standard, {"RRBGBYGBYGG"});
    state.Undo.UndoQueueSaved = 1;
    state.Undo.UndoQueueHead = 7;
    state.QueueHead = 3;
    state.ColumnQueue[3] = ColumnFromText("BB");
    LoadPreview(state);
    FixedRandom random(0);
    SelectAndBurst(state, random, 1, 12);

    Undo(state);
    EXPECT_EQ(state.QueueHead, 3);
    EXPECT_EQ(state.PreviewColumn, ColumnFromText("BB"));
    EXPECT_EQ(state.Undo.UndoQueueSaved, 1);
}

} // namespace
} // namespace fizzlebead
