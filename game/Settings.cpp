/*
 * Copies the options between the game state and a separate set of choices, so that they can be
 * edited as a group and stored in one call; the statistics are reset on their own.
 */
#include "Settings.h"

namespace fizzlebead {

OptionChoices CurrentOptions(const GameState& state) {
    OptionChoices choices;
    choices.PlaySounds = state.preferences.playSounds;
    choices.ConfirmEndGame = state.preferences.confirmEndGame;
    choices.DecimalAverages = state.preferences.decimalAverages;
    choices.DisplayBursts = state.preferences.displayBursts;
    choices.GuestMode = state.preferences.guestMode;
    choices.NextStyle = state.preferences.nextStyle;
    return choices;
}

void StoreOptions(GameState& state, const OptionChoices& choices) {
    state.preferences.playSounds = choices.PlaySounds;
    state.preferences.confirmEndGame = choices.ConfirmEndGame;
    state.preferences.decimalAverages = choices.DecimalAverages;
    state.preferences.displayBursts = choices.DisplayBursts;
    state.preferences.guestMode = choices.GuestMode;
    // With the game already a guest game and GuestMode false, nothing is assigned here: only the
    // preference changes.
    if (choices.GuestMode)
        state.game.guest = true;
    state.preferences.nextStyle = choices.NextStyle;
}

void ResetStatistics(GameState& state) {
    state.statistics = {};
}

} // namespace fizzlebead
