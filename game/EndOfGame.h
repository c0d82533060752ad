// The end of a game: the breaker bonus, the figures of the Game Over window
// and the new high score.
#pragma once

#include <cstdint>
#include <string>

#include "Cues.h"
#include "GameState.h"

namespace fizzlebead {

// What the Game Over window shows. AverageText and GamesText stay empty in a
// guest game (the window shows "---" there).
struct GameOverReport {
    std::string ScoreText, BonusText, TotalText, AverageText, GamesText;
    bool GuestGame = false;
    bool HighScore = false;
};

// 10000 hundredths (100 points) less 2000 for every ball left in play, not
// below 0: nothing for five balls or more.
int32_t BreakerBonusFor(const GameState& state);

// The game on the board does not count in the statistics.
inline bool IsGuestGame(const GameState& state) {
    return state.game.guest;
}

// The style's average with one more game of `total` hundredths counted in,
// as the exact fraction numerator / denominator. 64-bit, so a long record of
// games cannot overflow.
struct AverageFraction {
    int64_t numerator = 0;
    int64_t denominator = 1;
};
AverageFraction AverageWithGame(const GameState& state, int32_t style, int64_t total);

// Ends the game after a burst that left no move: Undo becomes unavailable,
// game.breakerBonus gets the bonus, and outside a guest game the
// average and games played including this game are worked out for the
// window (they are stored by the next New Game) and HighScore is raised when
// Score + bonus strictly beats it.
GameOverReport ShowGameOver(GameState& state);

// "High Score!" or "Game Over!".
std::string GameOverCaption(const GameOverReport& report);

// The cue the Game Over window plays as it shows: HiScore under a
// "High Score!" caption, GameOver otherwise.
Cue GameOverCue(const GameOverReport& report);

} // namespace fizzlebead
