#include "Selection.h"

#include "BoardGeometry.h"

#include <algorithm>

namespace fizzlebead {

void PlacePointsBubble(GameState& state) {
    for (int row = 1; row <= state.RowsInPlay; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            if (state.Selection[column][row] == 1) {
                // Diagonally above and left of the cell, pushed inward at
                // the board's edges.
                state.BubbleLeft = std::max(CellLeft(column) - BubbleSize, 5);
                state.BubbleTop = std::max(CellTop(row) - BubbleSize, 2);
                return;
            }
        }
    }
}

} // namespace fizzlebead
