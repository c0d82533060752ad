#include "Burst.h"

namespace fizzlebead {

bool HasMoveLeft(const GameState& state) {
    // Touching is mutual, so looking right and down from every ball finds
    // every pair. Cells beyond column 11 and row RowsInPlay are out of play.
    const int rows = state.RowsInPlay;
    for (int column = 1; column <= Columns; ++column) {
        const auto& cells = state.Board[column];
        const auto& right = state.Board[column + 1];
        for (int row = 1; row <= rows; ++row) {
            const int32_t colour = cells[row];
            if (colour == EmptyCell)
                continue;
            if ((column < Columns && right[row] == colour) ||
                (row < rows && cells[row + 1] == colour))
                return true;
        }
    }
    return false;
}

} // namespace fizzlebead
