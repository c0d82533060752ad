/*
 * Moves first and corrects afterwards: each result passes through IntoPlay, so a step over an edge
 * lands back on the edge cell.
 */
#include "BoardCursor.h"

#include <algorithm>

namespace fizzlebead {

namespace {

Cell IntoPlay(const GameState& state, Cell cell) {
    // At least one row, because std::clamp is undefined when its upper bound lies below its lower
    // one.
    const int rows = std::max(1, state.position.rowsInPlay);
    return Cell{std::clamp(cell.column, 1, Columns), std::clamp(cell.row, 1, rows)};
}

} // namespace

Cell CursorStart(const GameState& state, std::optional<Cell> remembered) {
    return IntoPlay(state, remembered.value_or(Cell{1, state.position.rowsInPlay}));
}

Cell MoveCursor(const GameState& state, Cell cursor, CursorMove move) {
    switch (move) {
    case CursorMove::Left:
        --cursor.column;
        break;
    case CursorMove::Right:
        ++cursor.column;
        break;
    case CursorMove::Up:
        --cursor.row;
        break;
    case CursorMove::Down:
        ++cursor.row;
        break;
    case CursorMove::RowStart:
        cursor.column = 1;
        break;
    case CursorMove::RowEnd:
        cursor.column = Columns;
        break;
    }
    // Also pulls in a cursor left below a board that has since lost rows.
    return IntoPlay(state, cursor);
}

} // namespace fizzlebead
