/*
 * Places the points bubble from the first marked cell, scanning row by row. Column 3, row 3 gives
 * 29 and 19; column 1, row 1 would give -11 and -21, so the limits 5 and 2 apply.
 */
#include "Selection.h"

#include <algorithm>

namespace fizzlebead {

void PlacePointsBubble(GameState& state) {
    for (int row = 1; row <= state.RowsInPlay; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            if (state.Selection[column][row] == 1) {
                const int32_t left = 14 + 20 * (column - 1);
                const int32_t top = 4 + 20 * (row - 1);
                state.BubbleLeft = std::max(left - 25, 5);
                state.BubbleTop = std::max(top - 25, 2);
                return;
            }
        }
    }
}

} // namespace fizzlebead
