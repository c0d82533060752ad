#include "Burst.h"

#include "Selection.h"

namespace fizzlebead {

bool HasMoveLeft(const GameState& state) {
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (CanSelect(state, column, row))
                return true;
        }
    }
    return false;
}

} // namespace fizzlebead
