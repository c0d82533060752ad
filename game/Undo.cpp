#include "Undo.h"

#include "ColumnQueue.h"
#include "Selection.h"

namespace fizzlebead {

void TakeUndoSnapshot(GameState& state) {
    UndoState& saved = state.Undo;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row)
            saved.UndoBoard[column][row] = state.Board[column][row];
    }
    saved.UndoScore = state.Score;
    if (FeedsColumns(state.style())) {
        saved.UndoQueueHead = state.QueueHead;
        saved.UndoQueueSaved = 1;
    }
}

bool Undo(GameState& state) {
    if (!state.UndoAvailable)
        return false;
    UndoState& saved = state.Undo;
    state.Score = saved.UndoScore;
    if (FeedsColumns(state.style()) && saved.UndoQueueSaved == 1) {
        state.QueueHead = saved.UndoQueueHead;
        LoadPreview(state);
        saved.UndoQueueSaved = 0;
    }
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row)
            state.Board[column][row] = saved.UndoBoard[column][row];
    }
    state.UndoAvailable = false;
    CancelSelection(state);
    return true;
}

} // namespace fizzlebead
