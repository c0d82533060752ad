// Where a top-level window goes, by its outer corner: the corner of its
// window manager's frame, title bar included. Before a window is shown the
// window manager has not told how large its frame will be; once it has, the
// window is put where it was meant to be, once. A window kept by the game's
// own hand never leaves the screen's available area, title bar included.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QTimer;
class QWidget;

namespace fizzlebead {

// Whether the window system tells and takes the places of windows: not on
// Wayland, where a program knows nothing of where its windows are.
bool WindowPlacesKnown();

// Gives a window the size its layout was drawn at, for good. On Wayland the
// title bar that Qt draws itself offers to maximize every window, and a
// window that then kept its size would break the protocol and be ended
// there: there it may grow, its controls staying where they are.
void FixSize(QWidget& window, QSize size);
// The same for a window whose layout keeps it at the size of its contents.
bool SizesAreFixed();

class OuterPlacement : public QObject {
    Q_OBJECT

public:
    // Watches the window's moves from now on; lives as long as the window.
    explicit OuterPlacement(QWidget& window);

    // Puts the window's outer corner at `corner` (in the pixels of the zoom
    // applied now), moved in where the window would leave the screen.
    void MoveTo(QPoint corner);

    // Where the outer corner is now; while hidden, or while the window
    // manager is still framing the window, where the game put it.
    QPoint Corner() const;
    // Where the game put the outer corner, or where it was last seen moved.
    QPoint Placed() const { return corner_; }

    // Set when the window puts itself in place each time the program shows
    // it; otherwise a new zoom keeps its corner where it was on the screen.
    bool placesItselfOnShow = false;

    // Called with the new outer corner when the window was moved by someone
    // other than the game: the player dragging it, or the window manager.
    std::function<void(QPoint)> onMovedByPlayer;

    // Called once the window manager has framed the window shown by the
    // program, after the window has been put in place.
    std::function<void()> onFramed;

    // The frame round the window: as the window manager tells it once it
    // has framed the window, before that the last frame it put round any of
    // the program's windows (nothing without a window manager).
    static QMargins Frame(const QWidget& window);
    // The window's outer size: its own size and its frame.
    static QSize OuterSize(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Moved();
    // Puts the window inside the frame where the frame's corner comes to
    // `corner`.
    void PutAt(QPoint corner);
    // Where the outer corner is now.
    QPoint Now() const;
    // The window was seen with its outer corner there.
    void Seen(QPoint corner);
    // Looks whether the window manager has framed the window shown.
    void WatchFrame();

    QWidget& window_;
    QTimer* watch_;
    QElapsedTimer watched_;
    QPoint wanted_; // where the game meant the corner to go
    QPoint corner_; // where it went, kept on the screen
    QPoint asked_;  // where the window inside the frame was asked to go
    // Shown by the program and not yet framed by a window manager.
    bool awaitingFrame_ = false;
    qint64 settleUntil_ = 0;
};

} // namespace fizzlebead
