/*
 * Turns a release on a cell into a burst, a cancel or a new highlight and carries it out. The cell
 * is stored first because SelectBlock reads it from the state. A release that cancels does not
 * also select.
 */
#include "Release.h"

#include "Selection.h"

namespace fizzlebead {

ReleaseOutcome ReleaseOnCell(GameState& state, RandomSource& random, int column, int row) {
    state.highlight.clickColumn = column;
    state.highlight.clickRow = row;
    ReleaseOutcome outcome;
    if (state.highlight.shown) {
        if (MarkedAt(state, column, row)) {
            outcome.action = ReleaseAction::Burst;
            outcome.burst = BurstBlock(state, random);
        } else {
            outcome.action = ReleaseAction::Cancel;
            CancelSelection(state);
        }
    } else if (CanSelect(state, column, row)) {
        outcome.action = ReleaseAction::Select;
        SelectBlock(state);
    }
    return outcome;
}

} // namespace fizzlebead
