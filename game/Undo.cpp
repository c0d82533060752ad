/*
 * Keeps one snapshot of the position inside the state and puts it back. TakeUndoSnapshot fills it
 * without touching undoAvailable; Undo uses it only while that flag is set and then clears the
 * flag, so one snapshot cannot be applied twice.
 */
#include "Undo.h"

#include "ColumnQueue.h"
#include "Selection.h"

namespace fizzlebead {

void TakeUndoSnapshot(GameState& state) {
    UndoState& saved = state.position.undo;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            saved.board[column][row] = state.position.board[column][row];
    }
    saved.score = state.position.score;
    if (FeedsColumns(state.game.style)) {
        saved.queueHead = state.position.queueHead;
        saved.queueSaved = 1;
        saved.columnsEntered = state.position.columnsEntered;
    }
}

bool Undo(GameState& state) {
    if (!state.position.undoAvailable)
        return false;
    UndoState& saved = state.position.undo;
    state.position.score = saved.score;
    if (FeedsColumns(state.game.style) && saved.queueSaved == 1) {
        state.position.queueHead = saved.queueHead;
        state.position.columnsEntered = saved.columnsEntered;
        LoadPreview(state);
        saved.queueSaved = 0;
    }
    for (int column = 1; column <= Columns; ++column) {
        // Rows beyond rowsInPlay were not saved and are left alone. This relies on rowsInPlay
        // being what it was when the snapshot was taken.
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            state.position.board[column][row] = saved.board[column][row];
    }
    state.position.undoAvailable = false;
    CancelSelection(state);
    return true;
}

} // namespace fizzlebead
