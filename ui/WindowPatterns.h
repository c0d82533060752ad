// Where secondary windows go relative to the main window.
#pragma once

#include <QPoint>
#include <QRect>

namespace fizzlebead {

// The top-left corner that centres a window of outer size `outer` over the
// main window's outer rectangle `main`, each half-difference truncated toward
// zero and not clamped to the screen.
constexpr QPoint CentreOverMain(const QRect& main, const QSize& outer) {
    return QPoint((main.width() - outer.width() + 2 * main.left()) / 2,
                  (main.height() - outer.height() + 2 * main.top()) / 2);
}

} // namespace fizzlebead
