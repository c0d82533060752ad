#include "NewGame.h"

#include "ColumnQueue.h"
#include "Selection.h"

namespace fizzlebead {

bool NewGameNeedsConfirmation(const GameState& state) {
    return state.flag(ConfirmEndGame) && state.flag(GameInProgress);
}

NewGameOutcome NewGame(GameState& state, RandomSource& random) {
    state.GameVars[GameInProgress] = 1;
    state.UndoAvailable = false;
    CancelSelection(state);
    const NewGameOutcome outcome = CountGameLeft(state);

    state.Score = 0;
    state.Undo.UndoScore = 0;
    state.GameVars[BreakerBonus] = 10000;
    state.GameVars[GuestGame] = state.GameVars[GuestMode];
    state.GameVars[CurrentStyle] = state.GameVars[NextStyle];
    const int32_t style = state.style();
    state.RowsInPlay = RowsForStyle(style);
    if (FeedsColumns(style))
        AdvanceQueue(state, random, 11);

    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row)
            state.Board[column][row] = RandomColour(random);
    }
    if (FeedsColumns(style)) {
        for (int column = 1; column <= Columns; ++column)
            state.Board[column][FullRows] = EmptyCell;
    }
    return outcome;
}

NewGameOutcome NewGameAfterGameOver(GameState& state, RandomSource& random) {
    state.GameVars[GameInProgress] = 0;
    return NewGame(state, random);
}

} // namespace fizzlebead
