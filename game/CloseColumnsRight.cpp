/*
 * Moves the columns with a ball in the bottom row to the right-hand edge. `free` is never left of
 * `column`, so no unread column is overwritten. With only 11 and 9 filled, 9 is copied to 10, and
 * 1 to 9 are emptied.
 */
#include "Collapse.h"

namespace fizzlebead {

void CloseColumnsRight(GameState& state) {
    const int rows = state.RowsInPlay;
    int free = Columns;
    for (int column = Columns; column >= 1; --column) {
        if (state.Board[column][rows] == EmptyCell)
            continue;
        if (column != free) {
            for (int row = 1; row <= rows; ++row)
                state.Board[free][row] = state.Board[column][row];
        }
        --free;
    }
    for (int column = free; column >= 1; --column) {
        for (int row = 1; row <= rows; ++row)
            state.Board[column][row] = EmptyCell;
    }
}

} // namespace fizzlebead
