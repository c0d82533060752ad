#include "StartUp.h"

#include "ColumnQueue.h"

namespace fizzlebead {

void RestoreLoadedGame(GameState& state, RandomSource& random, bool storedQueueEmpty) {
    state.GameVars[GameInProgress] = 1;
    state.GameVars[BreakerBonus] = 0;
    const int firstRefilled = storedQueueEmpty ? 1 : 11;
    for (int position = firstRefilled; position <= QueuePositions; ++position)
        QueueColumnRefill(state, random, position, RefillOrder::TopDown);
    state.QueueHead = 1;

    state.Selection = {};
    state.SelectionShown = 0;
    state.SelectedCount = 0;
    state.Undo = {};
    state.UndoAvailable = false;

    const int32_t style = state.style();
    state.RowsInPlay = RowsForStyle(style);
    if (FeedsColumns(style)) {
        LoadPreview(state);
        for (int column = 1; column <= Columns; ++column)
            state.Board[column][FullRows] = EmptyCell;
    }
}

} // namespace fizzlebead
