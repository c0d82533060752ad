/*
 * Starts a game from a drawn number, a given number or the number already on the board. These ways
 * all end in NewNumberedGame, which settles the old game through CountGameLeft and then resets the
 * state for the deal. The cue and the counted flag travel back up the same path to the caller.
 */
#include "NewGame.h"

#include "BoardNumbers.h"
#include "EndOfGame.h"
#include "Selection.h"

namespace fizzlebead {

bool NewGameNeedsConfirmation(const GameState& state) {
    return state.preferences.confirmEndGame && state.game.inProgress;
}

NewGameOutcome NewGame(GameState& state, RandomSource& random) {
    return NewNumberedGame(state, PickBoardNumber(random), state.preferences.nextStyle);
}

NewGameOutcome NewNumberedGame(GameState& state, int32_t number, int32_t style) {
    state.game.inProgress = true;
    state.position.undoAvailable = false;
    CancelSelection(state);
    // Runs while the score, style and guest flag still belong to the game being left; any later,
    // the new game's values would enter the statistics.
    const NewGameOutcome outcome = CountGameLeft(state);

    state.position.score = 0;
    state.position.undo.score = 0;
    state.game.breakerBonus = 10000;
    state.game.guest = state.preferences.guestMode;
    state.game.style = style;
    state.position.rowsInPlay = RowsForStyle(style);
    DealNumberedBoard(state, number);
    return outcome;
}

bool CanRestartBoard(const GameState& state) {
    return IsBoardNumber(state.game.boardNumber);
}

NewGameOutcome RestartBoard(GameState& state) {
    // Both arguments are passed by value, so the resets and the deal can overwrite the state they
    // came from.
    return NewNumberedGame(state, state.game.boardNumber, state.game.style);
}

NewGameOutcome NewGameAfterGameOver(GameState& state, RandomSource& random) {
    state.game.inProgress = false;
    return NewGame(state, random);
}

NewGameOutcome CountGameLeft(GameState& state) {
    NewGameOutcome outcome;
    bool newHighScore = false;
    const int32_t style = state.game.style;
    if (!IsGuestGame(state) && IsGameStyle(style)) {
        const int32_t bonus = BreakerBonusFor(state);
        state.game.breakerBonus = bonus;
        // The score is widened to 64 bits before the bonus is added, so the sum cannot overflow.
        const AverageFraction average =
            AverageWithGame(state, style, int64_t{state.position.score} + bonus);
        state.statistics[style].averageScore =
            static_cast<int32_t>(average.numerator / average.denominator);
        state.statistics[style].gamesPlayed = static_cast<int32_t>(average.denominator);
        int32_t& highScore = state.statistics[style].highScore;
        // An equal score leaves the record as it is and gives the NewGame cue.
        if (highScore < state.position.score) {
            highScore = state.position.score;
            newHighScore = true;
        }
        outcome.counted = true;
    }
    outcome.cue = newHighScore ? Cue::HiScore : Cue::NewGame;
    return outcome;
}

} // namespace fizzlebead
