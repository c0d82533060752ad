/*
 * Stores the released cell and names the action that fits it, leaving the board, the marks and the
 * highlight as they are.
 */
#include "Selection.h"

namespace fizzlebead {

ReleaseAction ReleaseOnCell(GameState& state, int column, int row) {
    state.ClickColumn = column;
    state.ClickRow = row;
    if (state.SelectionShown == 1)
        return MarkedAt(state, column, row) ? ReleaseAction::Burst : ReleaseAction::Cancel;
    if (CanSelect(state, column, row))
        return ReleaseAction::Select;
    return ReleaseAction::Nothing;
}

} // namespace fizzlebead
