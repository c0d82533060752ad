#include "CursorFrame.h"

#include <algorithm>

#include "BoardGeometry.h"

namespace fizzlebead {

namespace {

constexpr int DashLength = 3;

} // namespace

void DrawCursorFrame(QPainter& painter, int column, int row) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int last = CellSize - 1;
    for (int y = 0; y < CellSize; ++y)
        for (int x = 0; x < CellSize; ++x) {
            const int inset = std::min({x, y, last - x, last - y});
            if (inset != 1 && inset != 2)
                continue;
            // Dashes run along the side: by x on the top and bottom, by y on
            // the left and right.
            const bool across = y == inset || y == last - inset;
            const int along = across ? x : y;
            const bool black = ((along / DashLength) % 2 == 0) != (inset == 2);
            painter.setPen(black ? Qt::black : Qt::white);
            painter.drawPoint(CellLeft(column) + x, CellTop(row) + y);
        }
    painter.restore();
}

} // namespace fizzlebead
