/*
 * Packs each column downwards in place. Reading from the bottom keeps `free` at or below the row
 * being read, so no ball is overwritten before it has moved.
 */
#include "Collapse.h"

namespace fizzlebead {

void DropBalls(GameState& state) {
    for (int column = 1; column <= Columns; ++column) {
        auto& cells = state.Board[column];
        int free = state.RowsInPlay;
        for (int row = state.RowsInPlay; row >= 1; --row) {
            if (cells[row] != EmptyCell)
                cells[free--] = cells[row];
        }
        for (int row = free; row >= 1; --row)
            cells[row] = EmptyCell;
    }
}

} // namespace fizzlebead
