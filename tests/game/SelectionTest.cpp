/*
 * Checks how a release on a cell moves between selecting, bursting and cancelling, and how the
 * block around the clicked ball is found and marked. A release records the clicked cell in the
 * highlight; with nothing highlighted it may select the connected block of that colour, and with a
 * block showing it either bursts that block or takes the highlight away. The tests draw boards as
 * text, send releases through a small helper, and compare marks, count and bubble position with
 * hand-written expectations. SelectBlock is also called directly, with the click fields filled in
 * beforehand.
 */
#include <climits>

#include <gtest/gtest.h>

#include "BoardText.h"
#include "Release.h"
#include "Selection.h"

namespace fizzlebead {
namespace {

using testing::ExpectedBoard;
using testing::FixedRandom;
using testing::MakeGame;
using testing::Rows;

// What a release on (column, row) did.
ReleaseAction Release(GameState& state, int column, int row) {
    // A fresh source is made for every release, so the outcome does not depend on how many
    // releases came before.
    FixedRandom random(0);
    return ReleaseOnCell(state, random, column, row).action;
}

// The marks of the highlighted block as text, '#' for a marked cell.
std::string MarkedText(const GameState& state) {
    // Marks are stored by column first, while text runs row by row, so rows form the outer loop.
    // Line breaks go between rows only, with none at the end, to match the text of ExpectedBoard.
    std::string text;
    for (int row = 1; row <= state.position.rowsInPlay; ++row) {
        if (row > 1)
            text += '\n';
        for (int column = 1; column <= Columns; ++column)
            text += state.highlight.marked[column][row] == 1 ? '#' : '.';
    }
    return text;
}

// Rows 10..12: a red ball touching red only diagonally at (2,10)/(1,11), a
// yellow pair at (3,11)-(4,11), a blue pair at (1,12)-(2,12), lone green and
// cyan balls at (3,12) and (5,12), an empty cell at (4,12).
const Rows kMixedBoard = {
    ".R.........",
    "R.YY.......",
    "BBG.C......",
};

// One release and its expected result, shared by the tests for an empty highlight and for a block
// already showing.
struct ReleaseCase {
    int column;
    int row;
    ReleaseAction expected;
};

TEST(ReleaseOnCell, WithNothingHighlightedOnlyABallTouchingItsColourSelects) {
    // The last rows use extreme coordinates because working out a neighbour such as column + 1
    // would overflow an int there. The cell therefore has to be rejected before any neighbour is
    // looked at.
    const ReleaseCase cases[] = {
        {3, 11, ReleaseAction::Select},
        {4, 11, ReleaseAction::Select},
        {1, 12, ReleaseAction::Select},
        {2, 10, ReleaseAction::Nothing}, // diagonal only
        {1, 11, ReleaseAction::Nothing},
        {3, 12, ReleaseAction::Nothing},
        {4, 12, ReleaseAction::Nothing},
        {0, 12, ReleaseAction::Nothing},
        {1, 13, ReleaseAction::Nothing},
        {12, 12, ReleaseAction::Nothing},
        {-7, -3, ReleaseAction::Nothing},
        {INT_MIN, INT_MAX, ReleaseAction::Nothing},
        {INT_MAX, INT_MIN, ReleaseAction::Nothing},
    };
    for (const auto& c : cases) {
        GameState state = MakeGame(Standard, kMixedBoard);
        const GameState before = state;
        const ReleaseAction action = Release(state, c.column, c.row);
        EXPECT_EQ(action, c.expected) << "(" << c.column << ", " << c.row << ")";
        // The click is recorded even when it lands off the board or selects nothing.
        EXPECT_EQ(state.highlight.clickColumn, c.column);
        EXPECT_EQ(state.highlight.clickRow, c.row);
        EXPECT_EQ(state.position.board, before.position.board);
        EXPECT_EQ(state.highlight.shown, action == ReleaseAction::Select ? 1 : 0);
    }
}

TEST(ReleaseOnCell, WithABlockHighlightedAnyOfItsBallsBurstsAndAnythingElseCancels) {
    // The yellow pair is highlighted first. A release on (1, 12) hits a ball of the blue pair,
    // which could be selected on its own, yet it must cancel and not switch blocks.
    const ReleaseCase cases[] = {
        {3, 11, ReleaseAction::Burst},        {4, 11, ReleaseAction::Burst},
        {1, 12, ReleaseAction::Cancel},       {4, 12, ReleaseAction::Cancel},
        {0, 0, ReleaseAction::Cancel},        {3, 13, ReleaseAction::Cancel},
        {INT_MAX, 11, ReleaseAction::Cancel}, {-1, INT_MIN, ReleaseAction::Cancel},
    };
    for (const auto& c : cases) {
        GameState state = MakeGame(Standard, kMixedBoard);
        ASSERT_EQ(Release(state, 3, 11), ReleaseAction::Select);
        EXPECT_EQ(Release(state, c.column, c.row), c.expected)
            << "(" << c.column << ", " << c.row << ")";
        EXPECT_EQ(state.highlight.clickColumn, c.column);
        EXPECT_EQ(state.highlight.shown, 0);
    }
}

TEST(ReleaseOnCell, RowTwelveIsOutOfPlayInTheElevenRowStyles) {
    for (const int32_t style : {Continuous, MegaShift}) {
        GameState state = MakeGame(style, {"B.........."});
        state.position.board[1][12] = BlueBall; // a stray ball below the board must not pair up
        // The first release checks that row 12 is not read as a neighbour of row 11, the second
        // that a ball there cannot be clicked itself.
        EXPECT_EQ(Release(state, 1, 11), ReleaseAction::Nothing);
        EXPECT_EQ(Release(state, 1, 12), ReleaseAction::Nothing);
    }
}

// The drawings are aligned to the bottom of the board, so in an eight-line drawing the first line
// is row 5. The marks use the same layout as the board, with '#' for each cell expected in the
// block.
struct BlockCase {
    const char* name;
    Rows board;
    int column, row;
    Rows marks;
};

TEST(SelectBlock, MarksExactlyTheConnectedBlockWhateverItsShape) {
    // These shapes cannot be found by a single sweep in one direction. From (3, 10) the spiral
    // runs right, up, left, down, right, up and left again, 31 cells in total. The U and the comb
    // must be followed down one arm and up another, or the other way round.
    const BlockCase cases[] = {
        {"spiral clicked at its inner end",
         {
             ".......R...", // touches the spiral diagonally only
             "RRRRRRRGBGB",
             "GGGGGGRBGBG",
             "RRRRRGRGBGB",
             "RGGGRGRBGBG",
             "RGRRRGRGBGB",
             "RGGGGGRBRRG", // a separate red pair
             "RRRRRRRGBGB",
         },
         3,
         10,
         {
             "...........",
             "#######....",
             "......#....",
             "#####.#....",
             "#...#.#....",
             "#.###.#....",
             "#.....#....",
             "#######....",
         }},
        {"U clicked at the top of the right arm",
         {
             "R...R......",
             "R...R......",
             "RRRRR......",
         },
         5,
         10,
         {
             "#...#......",
             "#...#......",
             "#####......",
         }},
        {"comb whose teeth hang from the top",
         {
             "GGGGGGG....",
             "G.G.G.G....",
             "G.G.G.GBBB.",
         },
         7,
         12,
         {
             "#######....",
             "#.#.#.#....",
             "#.#.#.#....",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MakeGame(Standard, c.board);
        ASSERT_EQ(Release(state, c.column, c.row), ReleaseAction::Select);
        // MarkedText prints twelve rows for Standard, so the expected text is also made for the
        // full height, with the rows above the drawing unmarked.
        EXPECT_EQ(MarkedText(state), ExpectedBoard(FullRows, c.marks));
        int marked = 0;
        for (const char symbol : MarkedText(state))
            marked += symbol == '#';
        // The count is stored separately from the marks, so the two are checked against each
        // other.
        EXPECT_EQ(state.highlight.count, marked);
        EXPECT_EQ(state.highlight.shown, 1);
    }
}

TEST(SelectBlock, IgnoresACellThatCannotBeSelected) {
    GameState state = MakeGame(Standard, kMixedBoard);
    // A lone ball, an empty cell, a border cell and a cell far outside. They share one state, so a
    // highlight left by one of them would also show in the next.
    const std::pair<int, int> cells[] = {{2, 10}, {4, 12}, {0, 0}, {INT_MAX, INT_MAX}};
    for (const auto& [column, row] : cells) {
        state.highlight.clickColumn = column;
        state.highlight.clickRow = row;
        SelectBlock(state);
        EXPECT_EQ(state.highlight.shown, 0);
        EXPECT_EQ(state.highlight.count, 0);
    }
}

// The click is given apart from the block because the bubble's place must follow from the block's
// shape and not from the ball that was clicked.
struct BubbleCase {
    const char* name;
    std::vector<std::pair<int, int>> block;
    std::pair<int, int> click;
    int left, top;
};

TEST(SelectBlock, PlacesTheBubbleAboveAndLeftOfTheTopRowsLeftmostBall) {
    // The expected values fit left = 20 × column − 31, at least 5, and top = 20 × row − 41, at
    // least 2. For (3, 3) that gives 29 and 19; for (2, 2) it gives 9 and −1, which is raised to
    // 2. The L takes its anchor from (7, 9), the leftmost ball of its top row, although (3, 11)
    // lies further left.
    const BubbleCase cases[] = {
        {"corner (1,1): both clamps", {{1, 1}, {1, 2}}, {1, 2}, 5, 2},
        {"(2,2): top clamp only", {{2, 2}, {2, 3}}, {2, 3}, 9, 2},
        {"(1,5): left clamp only", {{1, 5}, {2, 5}}, {2, 5}, 5, 59},
        {"(3,3): no clamp", {{3, 3}, {4, 3}}, {4, 3}, 29, 19},
        {"(11,11) bottom right", {{11, 11}, {11, 12}}, {11, 12}, 189, 179},
        {"L whose upper arm lies right",
         {{7, 9}, {7, 10}, {3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 11}},
         {3, 11},
         109,
         139},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MakeGame(Standard, {});
        // The balls are placed by coordinates and may hang in the air, since selecting looks only
        // at neighbours.
        for (const auto& [column, row] : c.block)
            state.position.board[column][row] = RedBall;
        ASSERT_EQ(Release(state, c.click.first, c.click.second), ReleaseAction::Select);
        EXPECT_EQ(state.highlight.count, static_cast<int32_t>(c.block.size()));
        EXPECT_EQ(state.highlight.bubbleLeft, c.left);
        EXPECT_EQ(state.highlight.bubbleTop, c.top);
    }
}

TEST(ReleaseOnCell, CancellingTakesTheHighlightAwayAndNothingElse) {
    GameState state = MakeGame(Standard, kMixedBoard);
    // Values other than the defaults, so that a cancel which reset the score or the undo would be
    // noticed.
    state.position.score = 4200;
    state.position.undoAvailable = true;
    state.position.undo.score = 1200;
    ASSERT_EQ(Release(state, 1, 12), ReleaseAction::Select);
    const GameState selected = state;

    EXPECT_EQ(Release(state, 3, 11), ReleaseAction::Cancel); // another block
    EXPECT_EQ(state.highlight.shown, 0);
    EXPECT_EQ(state.highlight.count, 0);
    EXPECT_EQ(state.highlight.marked, BoardCells{});
    EXPECT_EQ(state.position.board, selected.position.board);
    EXPECT_EQ(state.position.score, 4200);
    EXPECT_TRUE(state.position.undoAvailable);
    EXPECT_EQ(state.position.undo.score, 1200);
    // A cancelling release never selects; the next one does.
    EXPECT_EQ(Release(state, 3, 11), ReleaseAction::Select);
}

TEST(BlockPoints, AreNTimesNMinusOne) {
    // The value is in whole points, while the score on the board is held in hundredths. The last
    // case is a full 11 by 12 board in one colour: 132 × 131 = 17292.
    EXPECT_EQ(BlockPoints(2), 2);
    EXPECT_EQ(BlockPoints(11), 110);
    EXPECT_EQ(BlockPoints(132), 17292);
}

} // namespace
} // namespace fizzlebead
