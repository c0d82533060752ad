// The sound cues that game events ask for. The rules only name the cue; the
// window plays it.
#pragma once

namespace fizzlebead {

enum class Cue { None, Pop1, Pop2, HiScore, GameOver, NewGame, Undo };

// The cue's name as its recording is looked up: "Pop1", "Pop2", "HiScore",
// "GameOver", "NewGame", "Undo"; "" for None.
const char* CueName(Cue cue);

} // namespace fizzlebead
