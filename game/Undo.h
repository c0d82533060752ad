// Taking back the last burst.
#pragma once

#include "Cues.h"
#include "GameState.h"

namespace fizzlebead {

// When UndoAvailable: the score and the board return to what they were
// before the last burst, and in Continuous and MegaShift (when the burst
// saved it) the queue head and the preview too. The highlight goes and undo
// becomes unavailable. Returns the Undo cue when sounds are on; does nothing
// and returns None when undo is unavailable.
Cue Undo(GameState& state);

} // namespace fizzlebead
