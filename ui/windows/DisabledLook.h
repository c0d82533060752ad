// A window held by a dialog takes no input but keeps its look: its texts,
// its menu bar and its buttons are drawn as they are when it is enabled, as
// the contents of a disabled window are on the desktop the game was made for.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace fizzlebead {

// Draws the window and its children, while the window is disabled, in the
// colours of an enabled window that does not have the focus. Controls that
// are disabled themselves still look so by their own pictures.
void KeepLookWhileDisabled(QWidget& window);

// A tool button whose picture follows its own enabled state, not its
// window's: enabled, it shows the enabled picture even while its window is
// disabled.
class OwnStateToolButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fizzlebead
