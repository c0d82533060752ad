// What the secondary windows know of the main window: its frame to place
// themselves by, the game it plays, and the few calls that hand it back
// control. The main window is the one that implements it.
#pragma once

#include <QList>
#include <QPoint>

#include "GameSession.h"

class QAction;
class QWidget;

class MainWindowLink {
public:
    // The main window itself, for placing a window over it or in its place.
    virtual QWidget& Window() = 0;
    // Where its outer corner is now, at the zoom applied.
    virtual QPoint OuterCorner() const = 0;
    // Shows it again with its outer corner there: an information window
    // that took its place has closed.
    virtual void ShowAt(QPoint corner) = 0;
    // The game session, for reading the game's figures and giving its
    // commands; it tells the main window what they did.
    virtual fizzlebead::GameSession& Session() = 0;
    // A dialog holds the main window from its opening to its closing.
    virtual void DialogOpened(QWidget* dialog) = 0;
    virtual void DialogClosed() = 0;
    // The menu commands whose shortcuts must still act while the main window
    // hides behind an information window.
    virtual QList<QAction*> MenuCommands() const = 0;
    // A board number typed in the Board Number window: its game begins,
    // after the question New Game asks.
    virtual void PlayBoardChosen(int32_t number) = 0;

protected:
    ~MainWindowLink() = default;
};
