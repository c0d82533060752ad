// The sound cues that game events ask for. The rules only name the cue; the
// driver silences it when Play Sounds is off, and the player plays it.
#pragma once

namespace fizzlebead {

enum class Cue { None, Pop1, Pop2, HiScore, GameOver, NewGame, Undo };

} // namespace fizzlebead
