#include "NewGame.h"

#include "ColumnQueue.h"
#include "EndOfGame.h"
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

NewGameOutcome CountGameLeft(GameState& state) {
    NewGameOutcome outcome;
    bool newHighScore = false;
    const int32_t style = state.style();
    if (!IsGuestGame(state) && IsGameStyle(style)) {
        const int32_t bonus = BreakerBonusFor(state);
        state.GameVars[BreakerBonus] = bonus;
        const AverageFraction average = AverageWithGame(state, style, int64_t{state.Score} + bonus);
        state.GameVars[AverageScore(style)] =
            static_cast<int32_t>(average.numerator / average.denominator);
        state.GameVars[GamesPlayed(style)] = static_cast<int32_t>(average.denominator);
        int32_t& highScore = state.GameVars[HighScore(style)];
        if (highScore < state.Score) {
            highScore = state.Score;
            newHighScore = true;
        }
        outcome.counted = true;
    }
    outcome.cue = newHighScore ? Cue::HiScore : Cue::NewGame;
    return outcome;
}

} // namespace fizzlebead
