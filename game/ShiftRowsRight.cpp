/*
 * Packs each row in play against its right edge in place, keeping the order of its filled cells.
 */
#include "Collapse.h"

namespace fizzlebead {

void ShiftRowsRight(GameState& state) {
    for (int row = 1; row <= state.RowsInPlay; ++row) {
        int free = Columns;
        for (int column = Columns; column >= 1; --column) {
            // free is never left of column, so no unread cell is overwritten.
            if (state.Board[column][row] != EmptyCell)
                state.Board[free--][row] = state.Board[column][row];
        }
        for (int column = free; column >= 1; --column)
            state.Board[column][row] = EmptyCell;
    }
}

} // namespace fizzlebead
