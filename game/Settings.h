// The player's settings as the Options window shows and stores them, and the
// reset of the statistics.
#pragma once

#include "GameState.h"

namespace fizzlebead {

struct OptionChoices {
    bool PlaySounds = true;
    bool ConfirmEndGame = true;
    bool DecimalAverages = true;
    bool DisplayBursts = true;
    bool GuestMode = false;       // the option as last chosen, not the game on the board
    int32_t NextStyle = Standard; // 0 when no style is chosen
};

OptionChoices CurrentOptions(const GameState& state);

// Stores the choices. Ticking Guest Mode makes the game on the board a guest
// game at once; clearing it waits for the next new game. The style waits for
// the next new game too.
void StoreOptions(GameState& state, const OptionChoices& choices);

// Games played, average and high score of every style back to 0.
void ResetStatistics(GameState& state);

} // namespace fizzlebead
