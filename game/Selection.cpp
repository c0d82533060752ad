/*
 * Marks the block around the clicked ball, counts it and places its bubble, or clears the marks
 * again. SelectBlock works from the click cell stored in the state, so the caller sets that first.
 * The shown flag, the count and the marks change together, and SelectBlock expects to start with
 * no marks set.
 */
#include "Selection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "BoardGeometry.h"

namespace fizzlebead {

bool CanSelect(const GameState& state, int column, int row) {
    const int32_t colour = CellAt(state, column, row);
    // Without the test for an empty cell, two empty neighbours would pass as a block of equal
    // colour.
    return colour != EmptyCell &&
           (CellAt(state, column + 1, row) == colour || CellAt(state, column - 1, row) == colour ||
            CellAt(state, column, row + 1) == colour || CellAt(state, column, row - 1) == colour);
}

void SelectBlock(GameState& state) {
    const int column = state.highlight.clickColumn;
    const int row = state.highlight.clickRow;
    if (state.highlight.shown || !CanSelect(state, column, row))
        return;

    // Grow the mark from the clicked ball through its four neighbours. The
    // border is never marked and reads empty, so the fill stays in play.
    const int32_t colour = state.position.board[column][row];
    // Marking a cell before pushing it lets it enter only once, so there is room for the largest
    // block.
    std::array<std::pair<int, int>, Columns * FullRows> pending;
    int waiting = 0;
    state.highlight.marked[column][row] = 1;
    pending[waiting++] = {column, row};
    int32_t count = 0;
    while (waiting > 0) {
        const auto [c, r] = pending[--waiting];
        ++count;
        const std::array<std::pair<int, int>, 4> neighbours{
            {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}};
        for (const auto& [nc, nr] : neighbours) {
            // The colour is compared first: it is never EmptyCell here, so a neighbour that reads
            // empty is rejected before its mark is looked up.
            if (CellAt(state, nc, nr) == colour && state.highlight.marked[nc][nr] == 0) {
                state.highlight.marked[nc][nr] = 1;
                pending[waiting++] = {nc, nr};
            }
        }
    }
    state.highlight.shown = true;
    state.highlight.count = count;
    PlacePointsBubble(state);
}

void PlacePointsBubble(GameState& state) {
    // Rows are the outer loop, so the first mark met is the leftmost ball of the block's top row.
    // With no marks the bubble stays where it was.
    for (int row = 1; row <= state.position.rowsInPlay; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            if (state.highlight.marked[column][row] == 1) {
                // Diagonally above and left of the cell, pushed inward at
                // the board's edges.
                state.highlight.bubbleLeft = std::max(CellLeft(column) - BubbleSize, 5);
                state.highlight.bubbleTop = std::max(CellTop(row) - BubbleSize, 2);
                return;
            }
        }
    }
}

void CancelSelection(GameState& state) {
    state.highlight.shown = false;
    state.highlight.count = 0;
    // Marks left behind would make the next fill skip those cells and count too few balls.
    state.highlight.marked = {};
}

} // namespace fizzlebead
