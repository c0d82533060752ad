// Which mouse releases on the main window act on the board. The window keeps
// the mouse only for the left button pressed over the board: that release
// counts wherever it lands, outside the window as one outside the cells.
// Every other release counts only over the board's frame; one on the status
// panel or around the undo button is not the board's.
#pragma once

#include "BoardGeometry.h"

namespace fizzlebead {

constexpr bool Contains(PixelRect rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

constexpr PixelRect ClientArea{0, 0, ClientWidth, ClientHeight};

// A release at client point (x, y); `leftPressedOverBoard` when it is the left
// button's and that button went down over the board.
constexpr bool ReleaseActsOnBoard(int x, int y, bool leftPressedOverBoard) {
    if (Contains(BoardFrame, x, y))
        return true;
    return leftPressedOverBoard && !Contains(ClientArea, x, y);
}

} // namespace fizzlebead
