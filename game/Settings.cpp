#include "Settings.h"

namespace fizzlebead {

OptionChoices CurrentOptions(const GameState& state) {
    OptionChoices choices;
    choices.PlaySounds = state.flag(PlaySounds);
    choices.ConfirmEndGame = state.flag(ConfirmEndGame);
    choices.DecimalAverages = state.flag(DecimalAverages);
    choices.DisplayBursts = state.flag(DisplayBursts);
    choices.GuestMode = state.flag(GuestMode);
    choices.NextStyle = state.GameVars[NextStyle];
    return choices;
}

void StoreOptions(GameState& state, const OptionChoices& choices) {
    state.GameVars[PlaySounds] = choices.PlaySounds ? 1 : 0;
    state.GameVars[ConfirmEndGame] = choices.ConfirmEndGame ? 1 : 0;
    state.GameVars[DecimalAverages] = choices.DecimalAverages ? 1 : 0;
    state.GameVars[DisplayBursts] = choices.DisplayBursts ? 1 : 0;
    state.GameVars[GuestMode] = choices.GuestMode ? 1 : 0;
    if (choices.GuestMode)
        state.GameVars[GuestGame] = 1;
    state.GameVars[NextStyle] = choices.NextStyle;
}

void ResetStatistics(GameState& state) {
    for (int style = Standard; style <= MegaShift; ++style) {
        state.GameVars[GamesPlayed(style)] = 0;
        state.GameVars[AverageScore(style)] = 0;
        state.GameVars[HighScore(style)] = 0;
    }
}

} // namespace fizzlebead
