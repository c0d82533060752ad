// The keyboard cursor on the board: where it shows first, and where a key
// moves it. It stays on the cells in play, columns 1..11 and rows
// 1..rowsInPlay.
#pragma once

#include <optional>

#include "BoardGeometry.h"
#include "GameState.h"

namespace fizzlebead {

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd };

// Where the cursor shows when it appears: on `remembered` (the cell of the
// last release over the board, or where the cursor last stood), brought
// into play when the board has fewer rows now; the bottom-left cell when
// there is none.
Cell CursorStart(const GameState& state, std::optional<Cell> remembered);

// The cell one move away from `cursor`; a move against an edge stays put.
// Home and End go to the first and last column of the row.
Cell MoveCursor(const GameState& state, Cell cursor, CursorMove move);

} // namespace fizzlebead
