/*
 * Checks where the board cursor starts and where one move takes it. The checks build an empty
 * board of a given style, because the style decides how many rows are in play, and compare the
 * resulting cell with the expected one. Columns count from 1 at the left and rows from 1 at the
 * top, so the bottom row is 12 in Standard and Shifter and 11 in Continuous and MegaShift.
 */
#include <gtest/gtest.h>

#include "BoardCursor.h"
#include "BoardText.h"

namespace fizzlebead {
namespace {

using testing::MakeGame;

bool Same(Cell a, Cell b) {
    return a.column == b.column && a.row == b.row;
}

TEST(BoardCursor, ShowsOnTheRememberedCellOrTheBottomLeft) {
    for (int32_t style : {Standard, Continuous}) {
        const GameState state = MakeGame(style, {});
        const int bottom = RowsForStyle(style);
        EXPECT_TRUE(Same(CursorStart(state, std::nullopt), Cell{1, bottom}));
        EXPECT_TRUE(Same(CursorStart(state, Cell{4, 7}), Cell{4, 7}));
        // Left on row 12 by a Standard game before a Continuous one.
        EXPECT_TRUE(Same(CursorStart(state, Cell{4, 12}), Cell{4, bottom}));
    }
}

TEST(BoardCursor, MovesOneCellAndStopsAtTheEdgesOfTheCellsInPlay) {
    struct Case {
        int32_t style;
        Cell from;
        CursorMove move;
        Cell to;
    };
    // Down from row 11 tells the styles apart: Shifter goes on to row 12, while Continuous and
    // MegaShift stay, since 11 is their last row. A move against an edge gives back the same cell
    // instead of wrapping round.
    const Case cases[] = {
        {Standard, {5, 6}, CursorMove::Left, {4, 6}},
        {Standard, {5, 6}, CursorMove::Right, {6, 6}},
        {Standard, {5, 6}, CursorMove::Up, {5, 5}},
        {Standard, {5, 6}, CursorMove::Down, {5, 7}},
        {Standard, {5, 6}, CursorMove::RowStart, {1, 6}},
        {Standard, {5, 6}, CursorMove::RowEnd, {11, 6}},
        {Standard, {1, 1}, CursorMove::Left, {1, 1}},
        {Standard, {1, 1}, CursorMove::Up, {1, 1}},
        {Standard, {11, 12}, CursorMove::Right, {11, 12}},
        {Standard, {11, 12}, CursorMove::Down, {11, 12}},
        {Shifter, {3, 11}, CursorMove::Down, {3, 12}},
        {Continuous, {3, 11}, CursorMove::Down, {3, 11}},
        {MegaShift, {3, 11}, CursorMove::Down, {3, 11}},
        {MegaShift, {11, 11}, CursorMove::RowEnd, {11, 11}},
    };
    for (const Case& c : cases) {
        const GameState state = MakeGame(c.style, {});
        const Cell to = MoveCursor(state, c.from, c.move);
        EXPECT_TRUE(Same(to, c.to))
            << "style " << c.style << " from " << c.from.column << "," << c.from.row << " move "
            << static_cast<int>(c.move) << " gave " << to.column << "," << to.row;
    }
}

} // namespace
} // namespace fizzlebead
