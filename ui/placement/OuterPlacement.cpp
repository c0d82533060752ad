#include "OuterPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "WindowPatterns.h"

namespace fizzlebead {

bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FixSize(QWidget& window, QSize size) {
    if (SizesAreFixed()) {
        window.setFixedSize(size);
    } else {
        window.setMinimumSize(size);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    }
}

bool SizesAreFixed() {
    return WindowPlacesKnown();
}

OuterPlacement::OuterPlacement(QWidget& window)
    : QObject(&window), window_(window), watch_(new QTimer(this)) {
    window.installEventFilter(this);
    watch_->setInterval(20);
    connect(watch_, &QTimer::timeout, this, &OuterPlacement::WatchFrame);
}

namespace {

// The frame the window manager last put round one of the program's windows.
QMargins lastFrame;

// The frame round the shown window, once the window manager has told it.
QMargins ToldFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

} // namespace

QMargins OuterPlacement::Frame(const QWidget& window) {
    const QMargins told = ToldFrame(window);
    if (told.isNull())
        return lastFrame;
    lastFrame = told;
    return told;
}

QSize OuterPlacement::OuterSize(const QWidget& window) {
    const QMargins frame = Frame(window);
    return window.size().grownBy(frame);
}

void OuterPlacement::MoveTo(QPoint corner) {
    wanted_ = corner;
    corner_ = OnScreen(corner, OuterSize(window_));
    PutAt(corner_);
}

void OuterPlacement::PutAt(QPoint corner) {
    // The window itself goes inside the frame: Qt would take a place given
    // before the window manager has told the frame as the window's own.
    const QMargins frame = Frame(window_);
    asked_ = corner + QPoint(frame.left(), frame.top());
    window_.setGeometry(QRect(asked_, window_.size()));
}

bool OuterPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show && !event->spontaneous() &&
            QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Shown by the program on X11: a window manager, if one runs,
            // frames it anew.
            awaitingFrame_ = true;
            watched_.start();
            watch_->start();
        } else if (event->type() == QEvent::Move && event->spontaneous()) {
            // Only the window system's reports of where the window is now.
            Moved();
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && !watch_->isActive()) {
            // Where it was last is where it comes back.
            Seen(Now());
        }
    }
    return false;
}

void OuterPlacement::WatchFrame() {
    const qint64 time = watched_.elapsed();
    if (!window_.isVisible() || !WindowPlacesKnown()) {
        watch_->stop();
        awaitingFrame_ = false;
        return;
    }
    if (awaitingFrame_) {
        const QMargins told = ToldFrame(window_);
        // Without a window manager no frame ever comes, and the window is
        // where the game put it. A window made anew at a zoom may for a
        // moment have no size yet.
        if (told.isNull() || window_.geometry().isEmpty()) {
            if (time >= 3000) {
                watch_->stop();
                awaitingFrame_ = false;
            }
            return;
        }
        // The window manager has framed the window: now that the title
        // bar's height is known, the outer corner goes where it was meant
        // to, with the whole frame on the screen.
        awaitingFrame_ = false;
        lastFrame = told;
        corner_ = OnScreen(wanted_, OuterSize(window_));
        settleUntil_ = time + 1000;
        if (Now() != corner_)
            PutAt(corner_);
        if (onFramed)
            onFramed();
        return;
    }
    // For a moment the window is held there: the window manager may still
    // be putting it where it first saw it.
    if (Now() != corner_)
        PutAt(corner_);
    if (time >= settleUntil_)
        watch_->stop();
}

QPoint OuterPlacement::Now() const {
    const QMargins frame = Frame(window_);
    return window_.geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QPoint OuterPlacement::Corner() const {
    const bool settling = watch_->isActive() && !awaitingFrame_;
    if (!window_.isVisible() || !WindowPlacesKnown() || settling)
        return corner_;
    return Now();
}

void OuterPlacement::Moved() {
    // Framing the window and holding it in place just after is
    // WatchFrame's work.
    if (window_.isVisible() && !watch_->isActive())
        Seen(Now());
}

void OuterPlacement::Seen(QPoint corner) {
    if (corner == corner_ || !WindowPlacesKnown())
        return;
    corner_ = corner;
    wanted_ = corner;
    if (onMovedByPlayer)
        onMovedByPlayer(corner);
}

} // namespace fizzlebead
