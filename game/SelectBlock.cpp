#include "Selection.h"

#include <array>
#include <utility>

namespace fizzlebead {

void SelectBlock(GameState& state) {
    const int column = state.ClickColumn;
    const int row = state.ClickRow;
    if (state.SelectionShown == 1 || !CanSelect(state, column, row))
        return;

    // Grow the mark from the clicked ball through its four neighbours. The
    // border is never marked and reads empty, so the fill stays in play.
    const int32_t colour = state.Board[column][row];
    std::array<std::pair<int, int>, Columns * FullRows> pending;
    int waiting = 0;
    state.Selection[column][row] = 1;
    pending[waiting++] = {column, row};
    int32_t count = 0;
    while (waiting > 0) {
        const auto [c, r] = pending[--waiting];
        ++count;
        const std::array<std::pair<int, int>, 4> neighbours{
            {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}};
        for (const auto& [nc, nr] : neighbours) {
            if (CellAt(state, nc, nr) == colour && state.Selection[nc][nr] == 0) {
                state.Selection[nc][nr] = 1;
                pending[waiting++] = {nc, nr};
            }
        }
    }
    state.SelectionShown = 1;
    state.SelectedCount = count;
    PlacePointsBubble(state);
}

} // namespace fizzlebead
