// What the secondary windows know of the main window: its frame to place
// themselves by, the game it plays, and the few calls that hand it back
// control. The main window is the one that implements it.
#pragma once

#include <QList>
#include <QPoint>

#include "GameDriver.h"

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
    // The game, for reading its figures and giving its commands.
    virtual fizzlebead::GameDriver& Driver() = 0;
    // Shows what a command of the game did.
    virtual void Apply(const fizzlebead::GameReply& reply) = 0;
    virtual void PlayCue(fizzlebead::Cue cue) = 0;
    // A dialog holds the main window from its opening to its closing.
    virtual void DialogOpened(QWidget* dialog) = 0;
    virtual void DialogClosed() = 0;
    // The menu commands whose shortcuts must still act while the main window
    // hides behind an information window.
    virtual QList<QAction*> MenuCommands() const = 0;

protected:
    ~MainWindowLink() = default;
};
