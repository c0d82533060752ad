// What the six secondary windows share: a fixed frame with only a close
// button, the game's font, a close button that closes the window, a close handler
// that runs on every way of closing (a button, Enter, Esc from any control,
// the title bar's close button), and where the window goes relative to the
// main window. Closing only hides the window; it lives as long as the
// program.
#pragma once

#include <QDialog>

#include "MainWindowLink.h"

class QPlainTextEdit;

namespace fizzlebead {
class OuterPlacement;
}

class SecondaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit SecondaryWindow(MainWindowLink& main);

    // QDialog closes through done() on Esc, accept() and reject(): every one
    // of them goes through close(), and so through Closing.
    void done(int result) override;

protected:
    // Fixes the window at the client size its layout was drawn in, gives it
    // the game's font, lets labels drawn with a width of 0 take the width of
    // their text, makes room for texts longer than the English ones, lets the close button close
    // the window and gives it the focus: it is first in every tab order.
    void FinishLayout();

    // Runs once for each close of the shown window, before it hides.
    virtual void Closing() = 0;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    MainWindowLink& Main() { return main_; }

    // Puts the window by its outer corner.
    fizzlebead::OuterPlacement* placement_;

    // The window's outer size. Before its first showing it has no frame of
    // its own and is given the main window's.
    QSize OuterSize() const;

    // The client size as laid out, with room made for the texts.
    QSize DesignedSize() const { return designedSize_; }

private:
    MainWindowLink& main_;
    QSize designedSize_;
};

// Statistics, Options and Game Over: each shows over the disabled main
// window, centred on it, and hands the main window back when it closes.
class DialogWindow : public SecondaryWindow {
    Q_OBJECT

public:
    using SecondaryWindow::SecondaryWindow;

protected:
    // Disables the main window, centres this window over it and shows it,
    // active, on top.
    void ShowOverMain();

    // The main window is usable again: the last step of every close.
    void Closing() override;
};

// About, Manual and Version History: each takes the main window's place and
// outer size while the main window hides, and gives the main window its own
// place back when it closes.
class InformationWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The About window is first centred at its own size; the others land
    // straight on the main window.
    InformationWindow(MainWindowLink& main, bool centreFirst);

    // AboutChosen, ManualChosen, VersionHistoryChosen.
    void Open();

protected:
    // The Manual's and the Version History's layout: FinishLayout, and
    // `text` in the read-only text box, flowing at its width.
    void FinishTextLayout(QPlainTextEdit& box, const QString& text);

    void Closing() override;

private:
    bool centreFirst_;
    QPlainTextEdit* textBox_ = nullptr;
};
