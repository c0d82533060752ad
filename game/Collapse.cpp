/*
 * Closes the board up after a burst, in place and without a second board. The fall and both ways
 * of moving right share one method: read from the far end, write at `free`, then empty what is
 * left over. CloseUpBoard runs the steps listed for the style, and FeedColumns fills the columns
 * they leave empty from the preview, drawing on the queue. DropBalls must have run before, as the
 * later steps rely on packed columns.
 */
#include "Collapse.h"

#include <algorithm>

#include "ColumnQueue.h"

namespace fizzlebead {

void DropBalls(GameState& state) {
    for (int column = 1; column <= Columns; ++column) {
        auto& cells = state.position.board[column];
        int free = state.position.rowsInPlay;
        for (int row = state.position.rowsInPlay; row >= 1; --row) {
            // `free` is never above `row`, so a ball is written only to its own cell or to one
            // already read.
            if (cells[row] != EmptyCell)
                cells[free--] = cells[row];
        }
        for (int row = free; row >= 1; --row)
            cells[row] = EmptyCell;
    }
}

void CloseColumnsRight(GameState& state) {
    const int rows = state.position.rowsInPlay;
    int free = Columns;
    for (int column = Columns; column >= 1; --column) {
        if (state.position.board[column][rows] == EmptyCell)
            continue;
        if (column != free) {
            for (int row = 1; row <= rows; ++row)
                state.position.board[free][row] = state.position.board[column][row];
        }
        // Moves on only for a column that was kept; at the end, columns 1 to `free` are those to
        // be emptied.
        --free;
    }
    for (int column = free; column >= 1; --column) {
        for (int row = 1; row <= rows; ++row)
            state.position.board[column][row] = EmptyCell;
    }
}

// Rows are handled one by one, yet packed columns stay packed: each row then holds at least as
// many balls as the row above it, so its filled stretch from the right is at least as long.
void ShiftRowsRight(GameState& state) {
    for (int row = 1; row <= state.position.rowsInPlay; ++row) {
        int free = Columns;
        for (int column = Columns; column >= 1; --column) {
            if (state.position.board[column][row] != EmptyCell)
                state.position.board[free--][row] = state.position.board[column][row];
        }
        for (int column = free; column >= 1; --column)
            state.position.board[column][row] = EmptyCell;
    }
}

int FeedColumns(GameState& state, RandomSource& random) {
    const int rows = state.position.rowsInPlay;
    // Stays within both the rows in play and the cells a queued column has.
    const int copied = std::min(rows, QueueCells);
    int fed = 0;
    for (int column = 1; column <= Columns; ++column) {
        if (state.position.board[column][rows] != EmptyCell)
            continue;
        for (int row = 1; row <= copied; ++row)
            state.position.board[column][row] = state.position.preview[row];
        // Must follow the copy, since it replaces the preview with the next queued column. Two
        // empty columns thus receive two successive columns of the queue.
        AdvanceQueue(state, random, 1);
        ++fed;
    }
    return fed;
}

void CloseUpBoard(GameState& state, RandomSource& random) {
    // The list may hold NoStep entries, which do nothing.
    for (const CloseUpStep step : ClosingUp(state.game.style)) {
        switch (step) {
        case CloseUpStep::NoStep:
            break;
        case CloseUpStep::CloseColumnsRight:
            CloseColumnsRight(state);
            break;
        case CloseUpStep::ShiftRowsRight:
            ShiftRowsRight(state);
            break;
        case CloseUpStep::FeedColumns:
            FeedColumns(state, random);
            break;
        }
    }
}

} // namespace fizzlebead
