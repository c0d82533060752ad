// The one-level undo: the snapshot every burst takes, and taking the last
// burst back with it.
#pragma once

#include "GameState.h"

namespace fizzlebead {

// Taken by every burst before it changes anything: UndoBoard := the board
// (rows in play), UndoScore := Score and, in Continuous and MegaShift,
// UndoQueueHead := QueueHead with UndoQueueSaved := 1 (left as they were in
// the other styles). Whether undo becomes available is the burst's to say.
void TakeUndoSnapshot(GameState& state);

// When undo is available: the score and the board return to what they were
// before the last burst, and in Continuous and MegaShift (when the burst
// saved it) the queue head and the preview too. The highlight goes and undo
// becomes unavailable. Returns whether it undid anything: when undo is
// unavailable it does nothing.
bool Undo(GameState& state);

} // namespace fizzlebead
