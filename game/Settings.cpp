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
    state.preferences.playSounds = choices.PlaySounds ? 1 : 0;
    state.preferences.confirmEndGame = choices.ConfirmEndGame ? 1 : 0;
    state.preferences.decimalAverages = choices.DecimalAverages ? 1 : 0;
    state.preferences.displayBursts = choices.DisplayBursts ? 1 : 0;
    state.preferences.guestMode = choices.GuestMode ? 1 : 0;
    if (choices.GuestMode)
        state.game.guest = 1;
    state.preferences.nextStyle = choices.NextStyle;
}

void ResetStatistics(GameState& state) {
    for (int style = Standard; style <= MegaShift; ++style) {
        state.statistics[style].gamesPlayed = 0;
        state.statistics[style].averageScore = 0;
        state.statistics[style].highScore = 0;
    }
}

} // namespace fizzlebead
