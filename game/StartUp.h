// Setting up a game that was just read from the saved-game file.
#pragma once

#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// After the saved game has been read into the state: refill the column queue
// (all 22 positions when the stored queue was empty, else 11..22 so that the
// ten stored columns stay), put QueueHead at 1 and set up the style: rows in
// play and, in Continuous and MegaShift, the preview and an empty row 12.
// The loaded game counts as one in progress; nothing is highlighted and
// there is nothing to undo.
void RestoreLoadedGame(GameState& state, RandomSource& random, bool storedQueueEmpty);

} // namespace fizzlebead
