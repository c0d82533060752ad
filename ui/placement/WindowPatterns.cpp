/*
 * Moves a window's wanted place onto the screen that lies under its middle.
 */
#include "WindowPatterns.h"

#include <QGuiApplication>
#include <QScreen>

namespace fizzlebead {

QPoint OnScreen(QPoint wanted, const QSize& outer) {
    const QPoint middle = wanted + QPoint(outer.width() / 2, outer.height() / 2);
    const QScreen* screen = QGuiApplication::screenAt(middle);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen there is no area to keep to.
    if (!screen)
        return wanted;
    return KeptInside(wanted, outer, screen->availableGeometry());
}

} // namespace fizzlebead
