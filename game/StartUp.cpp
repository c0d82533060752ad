/*
 * Makes a freshly loaded state playable: it completes the column queue, drops the highlight and
 * the undo snapshot, and then fits the rows and the preview to the loaded style.
 */
#include "StartUp.h"

#include "ColumnQueue.h"

namespace fizzlebead {

void RestoreLoadedGame(GameState& state, RandomSource& random, bool storedQueueEmpty) {
    state.game.inProgress = true;
    state.game.breakerBonus = 0;
    const int firstRefilled = storedQueueEmpty ? 1 : 11;
    for (int position = firstRefilled; position <= QueuePositions; ++position)
        QueueColumnRefill(state, random, position, RefillOrder::TopDown);
    state.position.queueHead = 1;

    state.highlight.marked = {};
    state.highlight.shown = false;
    state.highlight.count = 0;
    state.position.undo = {};
    // With this false, Undo returns at once and never puts the cleared snapshot on the board.
    state.position.undoAvailable = false;

    const int32_t style = state.game.style;
    state.position.rowsInPlay = RowsForStyle(style);
    if (FeedsColumns(style)) {
        LoadPreview(state);
        for (int column = 1; column <= Columns; ++column)
            state.position.board[column][FullRows] = EmptyCell;
    }
}

} // namespace fizzlebead
