// Where the board lies in the main window's client area, in pixels, and
// which cell a point of it selects.
#pragma once

#include <algorithm>

namespace fizzlebead {

constexpr int CellSize = 20;
constexpr int PreviewSize = 14;
constexpr int BubbleSize = 25;
constexpr int ClientWidth = 248;
constexpr int ClientHeight = 274;

// The board frame (3, 0)-(245, 248) and the preview bar (3, 228)-(245, 248),
// each as left, top, right, bottom with right and bottom exclusive.
struct PixelRect {
    int left, top, right, bottom;
};
constexpr PixelRect BoardFrame{3, 0, 245, 248};
constexpr PixelRect PreviewBarFrame{3, 228, 245, 248};
constexpr int PreviewTop = 231;

// The top-left pixel of cell (column, row).
constexpr int CellLeft(int column) {
    return 14 + CellSize * (column - 1);
}
constexpr int CellTop(int row) {
    return 4 + CellSize * (row - 1);
}

struct Cell {
    int column;
    int row;
};

// The cell a client point selects: column trunc((x - 13) / 20 + 1), row
// trunc((y - 3) / 20 + 1), each quotient truncated toward zero. The area of a
// cell lies one pixel left of and above its picture. Points far away give
// columns and rows outside the board.
constexpr Cell CellAtPoint(int x, int y) {
    x = std::clamp(x, -1000000, 1000000);
    y = std::clamp(y, -1000000, 1000000);
    return Cell{(x + 7) / CellSize, (y + 17) / CellSize};
}

// The left edge of a preview of `count` small pictures centred on the board.
constexpr int PreviewLeft(int count) {
    return 124 - 7 * count;
}

// How far right of the bubble's left edge its number starts. Five digits are
// drawn narrower and start where four do, clear of the circle's outline.
constexpr int BubbleTextOffset(int points) {
    if (points < 10)
        return 10;
    if (points < 100)
        return 7;
    if (points < 1000)
        return 5;
    return 3;
}

} // namespace fizzlebead
