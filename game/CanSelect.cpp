/*
 * Tells whether a ball has a neighbour of its colour on one of its four sides; the check for empty
 * keeps adjoining empty cells from matching.
 */
#include "Selection.h"

namespace fizzlebead {

bool CanSelect(const GameState& state, int column, int row) {
    const int32_t colour = CellAt(state, column, row);
    return colour != EmptyCell &&
           (CellAt(state, column + 1, row) == colour || CellAt(state, column - 1, row) == colour ||
            CellAt(state, column, row + 1) == colour || CellAt(state, column, row - 1) == colour);
}

} // namespace fizzlebead
