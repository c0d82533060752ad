/*
 * Gives each cue its name as text; None, or a value outside the enum, gives an empty string and
 * not a null pointer.
 */
#include "Cues.h"

namespace fizzlebead {

const char* CueName(Cue cue) {
    switch (cue) {
    case Cue::Pop1:
        return "Pop1";
    case Cue::Pop2:
        return "Pop2";
    case Cue::HiScore:
        return "HiScore";
    case Cue::GameOver:
        return "GameOver";
    case Cue::NewGame:
        return "NewGame";
    case Cue::Undo:
        return "Undo";
    case Cue::None:
        break;
    }
    return "";
}

} // namespace fizzlebead
