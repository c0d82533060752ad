// Where secondary windows go relative to the main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace fizzlebead {

// The top-left corner that centres a window of outer size `outer` over the
// main window's outer rectangle `main`, each half-difference truncated toward
// zero and not clamped to the screen.
constexpr QPoint CentreOverMain(const QRect& main, const QSize& outer) {
    return QPoint((main.width() - outer.width() + 2 * main.left()) / 2,
                  (main.height() - outer.height() + 2 * main.top()) / 2);
}

// The top-left corner nearest to `wanted` at which a window of outer size
// `outer` lies wholly inside `area`; a window larger than the area keeps its
// top-left corner in it.
constexpr QPoint KeptInside(QPoint wanted, const QSize& outer, const QRect& area) {
    const int lastLeft = area.left() + area.width() - outer.width();
    const int lastTop = area.top() + area.height() - outer.height();
    return QPoint(std::max(area.left(), std::min(wanted.x(), lastLeft)),
                  std::max(area.top(), std::min(wanted.y(), lastTop)));
}

// A place in the pixels of the normal size as the pixels of the zoom
// `factor`: the nearest one at or above and left of it.
constexpr QPoint AtZoom(QPoint normal, int factor) {
    auto down = [factor](int v) { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); };
    return QPoint(down(normal.x()), down(normal.y()));
}

// Where a window of outer size `outer` goes when the program places it at
// `wanted`: kept inside the available area (the screen without its panels) of
// the screen under the middle of that place, or of the main screen.
QPoint OnScreen(QPoint wanted, const QSize& outer);

} // namespace fizzlebead
