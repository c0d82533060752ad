/*
 * Rebuilds a style's score sum as average times games, adds the new total, returns it undivided.
 */
#include "EndOfGame.h"

namespace fizzlebead {

AverageFraction AverageWithGame(const GameState& state, int32_t style, int64_t total) {
    const int64_t games = state.GameVars[GamesPlayed(style)];
    const int64_t average = state.GameVars[AverageScore(style)];
    return {average * games + total, games + 1};
}

} // namespace fizzlebead
