/*
 * Picks the closing steps by style; an unknown style leaves the board alone. MegaShift shifts
 * again after feeding because a fed column may stand taller than the one to its right.
 */
#include "Collapse.h"

namespace fizzlebead {

void CloseUpBoard(GameState& state, RandomSource& random) {
    switch (state.style()) {
    case Standard:
        CloseColumnsRight(state);
        break;
    case Continuous:
        CloseColumnsRight(state);
        FeedColumns(state, random);
        break;
    case Shifter:
        ShiftRowsRight(state);
        break;
    case MegaShift:
        ShiftRowsRight(state);
        FeedColumns(state, random);
        ShiftRowsRight(state);
        break;
    default:
        break;
    }
}

} // namespace fizzlebead
