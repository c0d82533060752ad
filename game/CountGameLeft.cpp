/*
 * Enters the game being left in its style's statistics and picks the sound to go with it. Guest
 * games and styles without statistics change no figures and so never earn the high score cue.
 */
#include "NewGame.h"

#include "EndOfGame.h"

namespace fizzlebead {

NewGameOutcome CountGameLeft(GameState& state) {
    NewGameOutcome outcome;
    bool newHighScore = false;
    const int32_t style = state.style();
    if (!IsGuestGame(state) && HasStatistics(style)) {
        const int32_t bonus = BreakerBonusFor(state);
        state.GameVars[BreakerBonus] = bonus;
        const AverageFraction average = AverageWithGame(state, style, int64_t{state.Score} + bonus);
        // Whole-number division drops the fraction; the denominator is also the new number of
        // games.
        state.GameVars[AverageScore(style)] =
            static_cast<int32_t>(average.numerator / average.denominator);
        state.GameVars[GamesPlayed(style)] = static_cast<int32_t>(average.denominator);
        int32_t& highScore = state.GameVars[HighScore(style)];
        // The bonus counts towards the average but not here, and an equal score sets no new
        // record.
        if (highScore < state.Score) {
            highScore = state.Score;
            newHighScore = true;
        }
        outcome.counted = true;
    }
    if (state.flag(PlaySounds))
        outcome.cue = newHighScore ? Cue::HiScore : Cue::NewGame;
    return outcome;
}

} // namespace fizzlebead
