// A new game as the program begins one: an empty saved game is loaded and
// New Game is chosen, through the driver the windows use.
#pragma once

#include <cstdint>

#include "GameDriver.h"

namespace fizzlebead {

// Deals a new game of `style` into `driver`, with sounds and bursts on.
void DealFreshGame(GameDriver& driver, int32_t style);

// The same, for a benchmark that only needs the state, dealt from `seed`.
GameState FreshGame(int32_t style, uint64_t seed);

} // namespace fizzlebead
