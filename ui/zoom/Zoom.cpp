#include "Zoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "GlobalScale.h"
#include "OuterPlacement.h"
#include "WindowPatterns.h"

namespace fizzlebead {

namespace {

int applied = 1;
bool available = true;

// A scale the player set for every Qt program stays under the zoom.
qreal BaseScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// The window system's window behind a widget is let go, so the next showing
// makes a new one at the new scale; the widget itself, its children and
// their state stay as they are.
struct NativeWindow : QWidget {
    static void Release(QWidget* widget) { (widget->*(&NativeWindow::destroy))(true, true); }
};

// The scale of the windows on the main screen, the screen's own included.
qreal ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Within the area where the window fits in it; at its left or top edge where
// it does not.
QPoint MovedIn(QPoint place, QSize size, const QRect& area) {
    return area.isEmpty() ? place : KeptInside(place, size, area);
}

} // namespace

int AppliedZoom() {
    return applied;
}

bool ZoomAvailable() {
    return available;
}

ScaleSetter& ScaleSetterForTests() {
    static ScaleSetter setter = nullptr;
    return setter;
}

void OfferZoomAgain() {
    available = true;
}

bool ZoomFits(const QWidget* window, int factor) {
    // Counted in the pixels of the normal size. The window's own pixels grow
    // with the factor; the window manager's frame and title bar do not.
    const QRect area = AvailableArea(window);
    // A window not shown yet has not taken its size: it will take its hint.
    const QSize own = window->isVisible() ? window->size() : window->sizeHint();
    const QMargins frame = OuterPlacement::Frame(*window);
    const int64_t width =
        int64_t{own.width()} * factor + int64_t{frame.left() + frame.right()} * applied;
    const int64_t height =
        int64_t{own.height()} * factor + int64_t{frame.top() + frame.bottom()} * applied;
    return width <= int64_t{area.width()} * applied && height <= int64_t{area.height()} * applied;
}

int LargestZoomThatFits(const QWidget* window, int wanted) {
    int factor = std::max(wanted, 1);
    while (factor > 1 && !ZoomFits(window, factor))
        --factor;
    return factor;
}

void ApplyZoom(int factor) {
    if (factor < 1 || factor == applied || !available)
        return;
    const int before = applied;
    QWidget* active = QApplication::activeWindow();
    QList<QWidget*> shown;
    QList<QWidget*> placed; // windows the window system has placed on the screen
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Popup) {
            window->hide();
        } else {
            if (window->isVisible())
                shown << window;
            if (window->windowHandle())
                placed << window;
            window->hide();
        }
        if (window->windowHandle())
            NativeWindow::Release(window);
    }
    static const qreal base = BaseScale();
    const qreal scaleBefore = ScreenScale();
    const ScaleSetter setScale = ScaleSetterForTests() ? ScaleSetterForTests() : SetGlobalScale;
    setScale(base * factor);
    // Where the scale did not follow (a Qt whose private interface changed),
    // the windows stay at their own size and the zoom is not offered again.
    if (std::abs(ScreenScale() * before - scaleBefore * factor) > 0.01 * scaleBefore * factor) {
        setScale(base);
        available = false;
        factor = 1;
    }
    applied = factor;

    // The same place on the screen, in the new factor's pixels. Windows not
    // yet shown keep their places: they are given one when they show. A
    // window placed by its outer corner goes back to that place, the main
    // window to the player's place.
    for (QWidget* window : placed)
        window->move(window->x() * before / factor, window->y() * before / factor);
    for (QWidget* window : shown) {
        auto* placement = window->findChild<OuterPlacement*>(QString(), Qt::FindDirectChildrenOnly);
        const QPoint corner = placement ? AtZoom(placement->Corner() * before, factor) : QPoint();
        window->show();
        if (placement && !placement->placesItselfOnShow)
            placement->MoveTo(corner);
        else if (!placement)
            window->move(
                MovedIn(window->pos(), window->frameGeometry().size(), AvailableArea(window)));
    }
    if (active && shown.contains(active))
        active->activateWindow();
}

} // namespace fizzlebead
