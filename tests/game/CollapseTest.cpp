/*
 * Checks how the board closes up after a burst in each of the four styles, and how the column
 * queue moves on in the two that feed columns. The checks draw a board, burst one block and
 * compare the result with a second drawing. In every style the balls first fall within their
 * columns; what moves sideways then depends on the style. For the feeding styles the queue is
 * filled with known columns beforehand, so that the head, the refilled positions and the saved
 * undo head can be followed.
 */
#include <set>

#include <gtest/gtest.h>

#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "Releases.h"

namespace fizzlebead {
namespace {

using testing::BoardText;
using testing::ColumnFromText;
using testing::ExpectedBoard;
using testing::FixedRandom;
using testing::MakeGame;
using testing::Rows;
using testing::SelectAndBurst;

// Every queue position holds a full yellow column, so that refills show.
void FillQueue(GameState& state) {
    for (int position = 1; position <= QueuePositions; ++position)
        state.position.queue[position] = ColumnFromText("YYYYYYYYYYY");
}

// Gives the ring positions whose column differs between the two. A refill equal to the column it
// replaces would not show, which is why the tests start from full yellow columns.
std::set<int> ChangedPositions(const QueueRing& before, const QueueRing& after) {
    std::set<int> changed;
    for (int position = 1; position <= QueuePositions; ++position) {
        if (before[position] != after[position])
            changed.insert(position);
    }
    return changed;
}

// A value no ball has, in row 12 of the 11-row styles: it must survive.
void MarkRowTwelve(GameState& state) {
    // The board array keeps 12 rows in every style, so in the 11-row ones the last row exists but
    // is out of play. Code that ran over FullRows instead of the rows in play would move or clear
    // these values.
    for (int column = 1; column <= Columns; ++column)
        state.position.board[column][FullRows] = 7;
}

void ExpectRowTwelveUntouched(const GameState& state) {
    for (int column = 1; column <= Columns; ++column)
        EXPECT_EQ(state.position.board[column][FullRows], 7) << "column " << column;
}

struct CollapseCase {
    const char* name;
    int32_t style;
    Rows before;
    int column, row;
    Rows after;
};

TEST(BurstBlock, ClosesTheBoardUpInEachStyle) {
    // Standard closes only whole empty columns, while Shifter packs every row to the right on its
    // own. In the last case C falls from row 10 to row 11 before the shift, so it ends beside G at
    // column 10; shifting first would have left it on row 10 beside B.
    const CollapseCase cases[] = {
        {"Standard: the balls above a burst fall by its height, in order",
         Standard,
         {
             "..Y........",
             "..G........",
             "..B........",
             "..R........",
             "..R........",
             "CBRBCBCBCBC",
         },
         3,
         12,
         {
             "..Y........",
             "..G........",
             "CBBBCBCBCBC",
         }},
        {"Standard: emptying column 5 moves columns 1 to 4 one place right",
         Standard,
         {
             "BYGBRGBYCBY",
             "GBYGRYCGYCB",
         },
         5,
         11,
         {
             ".BYGBGBYCBY",
             ".GBYGYCGYCB",
         }},
        {"Shifter: a row's balls from columns 3 and 7 end in columns 10 and 11",
         Shifter,
         {
             "..Y...G....",
             "..B...C....",
             "RRGBCBCBYBC",
         },
         1,
         12,
         {
             ".........YG",
             ".........BC",
             "..GBCBCBYBC",
         }},
        {"Shifter: balls fall before the rows shift",
         Shifter,
         {
             "C...B......",
             "RR..G......",
             "BYGYGCBCBCB",
         },
         2,
         11,
         {
             "..........B",
             ".........CG",
             "BYGYGCBCBCB",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MakeGame(c.style, c.before);
        FixedRandom random(0);
        SelectAndBurst(state, random, c.column, c.row);
        EXPECT_EQ(BoardText(state), ExpectedBoard(state.position.rowsInPlay, c.after));
    }
}

struct MegaShiftCase {
    const char* name;
    Rows before;
    int column, row;
    const char* preview;
    Rows after;
};

TEST(BurstBlock, MegaShiftShiftsFeedsAtTheLeftAndShiftsAgain) {
    // In the first case the red pair empties column 1 and CCBGY enters there on rows 7 to 11. The
    // two C balls stand on rows that are otherwise empty, so the second shift takes them to column
    // 11, while B, G and Y fill the gaps of full rows and stay. In the second case the first shift
    // has to close column 6 before there is room at the left.
    const MegaShiftCase cases[] = {
        {"a five-ball preview onto rows of three",
         {
             ".GBYGBYGBYG",
             "RBYGBYGBYGB",
             "RYGBYGBYGBY",
         },
         1,
         10,
         "CCBGY",
         {
             "..........C",
             "..........C",
             "BGBYGBYGBYG",
             "GBYGBYGBYGB",
             "YYGBYGBYGBY",
         }},
        {"a column emptied mid-board is fed at the left",
         {
             ".....R.....",
             "BYGBYRGBYGB",
         },
         6,
         11,
         "CC",
         {
             "..........C",
             "CBYGBYGBYGB",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MakeGame(MegaShift, c.before);
        MarkRowTwelve(state);
        FillQueue(state);
        // The head starts away from position 1, so that one fed column shows as 5 to 6 and the
        // undo head can be told from the new one.
        state.position.queueHead = 5;
        state.position.queue[5] = ColumnFromText(c.preview);
        // The preview follows the head column, so it is loaded after both have been set.
        LoadPreview(state);
        FixedRandom random(0);

        SelectAndBurst(state, random, c.column, c.row);

        EXPECT_EQ(BoardText(state), ExpectedBoard(FedRows, c.after));
        EXPECT_EQ(state.position.queueHead, 6);
        EXPECT_EQ(state.position.undo.queueHead, 5);
        EXPECT_EQ(state.position.undo.queueSaved, 1);
        ExpectRowTwelveUntouched(state);
    }
}

struct RingCase {
    int head;
    int newHead;
    int refilled;
};

TEST(BurstBlock, FeedingOneColumnMovesTheQueueRoundTheRing) {
    // The refilled position lies 11 after the old head on the ring of 22, which makes it the
    // eleventh column counted from the new head. Head 12 gives 23, which wraps to 1, and head 22
    // gives 33, which wraps to 11.
    const RingCase cases[] = {{22, 1, 11}, {11, 12, 22}, {12, 13, 1}, {1, 2, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE("head " + std::to_string(c.head));
        GameState state = MakeGame(Continuous, {
                                                   "R..........",
                                                   "RBYGBYGBYGG",
                                               });
        FillQueue(state);
        state.position.queueHead = c.head;
        state.position.queue[c.head] = ColumnFromText("GC");
        LoadPreview(state);
        // Taken after the set-up and before the burst, so that only the refill counts as a change.
        // The column just fed must stay at the old head, where putting the head back brings it
        // into view again.
        const QueueRing queue = state.position.queue;
        FixedRandom random(0);

        SelectAndBurst(state, random, 1, 11);

        EXPECT_EQ(BoardText(state), ExpectedBoard(FedRows, {
                                                               "G..........",
                                                               "CBYGBYGBYGG",
                                                           }));
        EXPECT_EQ(state.position.queueHead, c.newHead);
        EXPECT_EQ(ChangedPositions(queue, state.position.queue), std::set<int>{c.refilled});
        EXPECT_EQ(state.position.preview, state.position.queue[c.newHead]);
        // The new head holds one of the full yellow columns, hence 11 balls.
        EXPECT_EQ(state.position.previewCount, 11);
        EXPECT_EQ(state.position.undo.queueHead, c.head);
    }
}

TEST(BurstBlock, SeveralEmptiedColumnsAreFedFromTheLeftInQueueOrder) {
    GameState state = MakeGame(Continuous, {
                                               "....G......",
                                               "BYGRRRBYGBY",
                                           });
    MarkRowTwelve(state);
    FillQueue(state);
    state.position.queueHead = 3;
    state.position.queue[3] = ColumnFromText("C");
    state.position.queue[4] = ColumnFromText("RB");
    LoadPreview(state);
    const QueueRing queue = state.position.queue;
    FixedRandom random(0);

    // The three reds empty columns 4 and 6, while G falls into column 5 and keeps it. Two columns
    // are free at the left once the rest has closed up: position 3 goes to column 1 and position 4
    // to column 2. The refills are then 3 + 11 = 14 and 4 + 11 = 15.
    SelectAndBurst(state, random, 5, 11);

    EXPECT_EQ(BoardText(state), ExpectedBoard(FedRows, {
                                                           ".R.........",
                                                           "CBBYGGBYGBY",
                                                       }));
    EXPECT_EQ(state.position.queueHead, 5);
    EXPECT_EQ(ChangedPositions(queue, state.position.queue), (std::set<int>{14, 15}));
    EXPECT_EQ(state.position.preview, state.position.queue[5]);
    EXPECT_EQ(state.position.undo.queueHead, 3);
    ExpectRowTwelveUntouched(state);
}

TEST(BurstBlock, ABurstThatFeedsNothingStillSavesTheQueueHead) {
    for (const int32_t style : {Continuous, MegaShift}) {
        GameState state = MakeGame(style, {
                                              "B..........",
                                              "R..........",
                                              "RBYGBYGBYGG",
                                          });
        MarkRowTwelve(state);
        FillQueue(state);
        state.position.queueHead = 7;
        LoadPreview(state);
        const GameState before = state;
        FixedRandom random(0);

        // The two reds in column 1 go and the B above them falls to the bottom, so no column
        // empties and nothing is fed. The undo head is saved all the same, equal to the current
        // one, so that an undo does not pick up the head of an earlier burst.
        SelectAndBurst(state, random, 1, 11);

        EXPECT_EQ(BoardText(state), ExpectedBoard(FedRows, {"BBYGBYGBYGG"}));
        EXPECT_EQ(state.position.queueHead, 7);
        EXPECT_EQ(state.position.preview, before.position.preview);
        EXPECT_EQ(state.position.queue, before.position.queue);
        EXPECT_EQ(state.position.undo.queueSaved, 1);
        EXPECT_EQ(state.position.undo.queueHead, 7);
        ExpectRowTwelveUntouched(state);
    }
}

TEST(BurstBlock, StandardAndShifterLeaveTheQueueAlone) {
    for (const int32_t style : {Standard, Shifter}) {
        GameState state = MakeGame(style, {"RRBGBYGBYGG"});
        FillQueue(state);
        // A value put there to be found again: it must still be 9 after the burst, which shows
        // that these styles do not write the saved head. The burst empties two columns, which
        // would have brought in new ones in a feeding style.
        state.position.undo.queueHead = 9;
        const GameState before = state;
        FixedRandom random(0);

        SelectAndBurst(state, random, 1, 12);

        EXPECT_EQ(state.position.queue, before.position.queue);
        EXPECT_EQ(state.position.queueHead, before.position.queueHead);
        EXPECT_EQ(state.position.undo.queueSaved, 0);
        EXPECT_EQ(state.position.undo.queueHead, 9);
    }
}

} // namespace
} // namespace fizzlebead
