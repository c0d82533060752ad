// Leaving the game on the board and dealing a new one.
#pragma once

#include "Cues.h"
#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// Whether New Game must first ask "Do you really want to begin a new game?":
// Confirm End Game is on and a game is in progress (not after a game over).
bool NewGameNeedsConfirmation(const GameState& state);

struct NewGameOutcome {
    Cue cue = Cue::None;  // HiScore or NewGame
    bool counted = false; // a non-guest game was counted into the statistics
};

// Counts the game being left into the statistics of its style, unless it is
// a guest game: the breaker bonus into game.breakerBonus, the average
// (score and bonus), one more game played, and the high score raised when
// Score alone beats it. Returns the cue: HiScore for a raised high score,
// else NewGame.
NewGameOutcome CountGameLeft(GameState& state);

// New Game going ahead (after a Yes, or when nobody was asked): a board
// number drawn from the random source, dealt in the next style.
NewGameOutcome NewGame(GameState& state, RandomSource& random);

// A new game of the board `number` in `style`: the game is in progress, the
// game left is counted, the score is 0, the guest flag comes from Guest Mode,
// and the board and its feed are dealt from the number (row 12 empty in the
// 11-row styles). Nothing is highlighted and there is nothing to undo.
NewGameOutcome NewNumberedGame(GameState& state, int32_t number, int32_t style);

// Restart Board: the board on the screen again from its start, in its
// style, counting the game left as New Game does. Only a game with a number
// can restart.
bool CanRestartBoard(const GameState& state);
NewGameOutcome RestartBoard(GameState& state);

// The Game Over window has closed: the finished game is no longer in
// progress (game.inProgress cleared), so the New Game that follows asks nothing
// and counts it.
NewGameOutcome NewGameAfterGameOver(GameState& state, RandomSource& random);

} // namespace fizzlebead
