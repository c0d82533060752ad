/*
 * Clears the shown flag, the count and the marks together, so that they stay in step.
 */
#include "Selection.h"

namespace fizzlebead {

void CancelSelection(GameState& state) {
    state.SelectionShown = 0;
    state.SelectedCount = 0;
    state.Selection = {};
}

} // namespace fizzlebead
