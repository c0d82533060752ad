/*
 * Refills emptied columns from the preview, left to right, advancing the queue after each one.
 */
#include "Collapse.h"

#include <algorithm>

#include "ColumnQueue.h"

namespace fizzlebead {

int FeedColumns(GameState& state, RandomSource& random) {
    const int rows = state.RowsInPlay;
    const int copied = std::min(rows, QueueCells);
    int fed = 0;
    for (int column = 1; column <= Columns; ++column) {
        // The bottom cell speaks for its column, so the balls must have fallen already.
        if (state.Board[column][rows] != EmptyCell)
            continue;
        for (int row = 1; row <= copied; ++row)
            state.Board[column][row] = state.PreviewColumn[row];
        AdvanceQueue(state, random, 1);
        ++fed;
    }
    return fed;
}

} // namespace fizzlebead
