// What the six secondary windows share: a fixed frame with only a close
// button, the game's font, and a close handler that runs on every way of
// closing (a button, Enter, Esc from any control, the title bar's close
// button). Closing only hides the window; it lives as long as the program.
#pragma once

#include <QDialog>

class TForm1;

class SecondaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit SecondaryWindow(TForm1& main);

    // QDialog closes through done() on Esc, accept() and reject(): every one
    // of them goes through close(), and so through FormClose.
    void done(int result) override;

protected:
    // Fixes the window at the client size its layout was drawn in, gives it
    // the game's font, lets labels drawn with a width of 0 take the width of
    // their text and gives the focus to Button1, first in every tab order.
    void FinishLayout();

    // Runs once for each close of the shown window, before it hides.
    virtual void FormClose() = 0;

    void closeEvent(QCloseEvent* event) override;

    TForm1& Main() { return main_; }

private:
    TForm1& main_;
};

// About, Manual and Version History: each takes the main window's place and
// outer size while the main window hides, and gives the main window its own
// place back when it closes.
class InformationWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The About window is first centred at its own size; the others land
    // straight on the main window.
    InformationWindow(TForm1& main, bool centreFirst);

    // About1Click, Manual1Click, VersionHistory1Click.
    void Open();

protected:
    void FormClose() override;

private:
    bool centreFirst_;
};
