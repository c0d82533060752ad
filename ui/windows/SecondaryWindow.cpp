#include "SecondaryWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "Fonts.h"
#include "GameLanguage.h"
#include "HelpTextAccessible.h"
#include "HelpTextFlow.h"
#include "OuterPlacement.h"
#include "Pictures.h"
#include "TextRoom.h"
#include "WindowPatterns.h"

namespace {

// Delphi-sized labels: 13 pixels high, as wide as their text.
void SizeLabelsToText(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->width() == 0)
            label->resize(label->sizeHint().width(), label->height());
    }
}

} // namespace

SecondaryWindow::SecondaryWindow(MainWindowLink& main)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      placement_(new fizzlebead::OuterPlacement(*this)), main_(main) {
    // A window of its own, with no parent to take it from: the window
    // manager's title bar and task list show the game's icon for it too.
    setWindowIcon(fizzlebead::ProgramIcon());
}

void SecondaryWindow::FinishLayout() {
    setFont(fizzlebead::UiFont());
    SizeLabelsToText(*this);
    // Texts in another language may need more room than the English ones.
    if (!fizzlebead::GameLanguage().isEmpty())
        fizzlebead::MakeRoomForTexts(*this);
    fizzlebead::FixSize(*this, size());
    designedSize_ = size();
    // The first control in the tab order has the focus at the first opening.
    if (auto* button = findChild<QPushButton*>("closeButton")) {
        connect(button, &QPushButton::clicked, this, &QWidget::close);
        button->setFocus();
    }
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    // The window system learns that the window belongs to the main window:
    // it keeps it above the main window, and a click on the main window
    // cannot hide it. The main window's own window is made anew at each zoom.
    if (QWindow* own = windowHandle())
        own->setTransientParent(main_.Window().windowHandle());
    QDialog::showEvent(event);
}

void SecondaryWindow::done(int result) {
    setResult(result);
    close();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    // A close asked of a window that is already hidden changes nothing.
    if (isVisible())
        Closing();
    event->accept();
}

QSize SecondaryWindow::OuterSize() const {
    if (isVisible())
        return frameGeometry().size();
    const QWidget& main = main_.Window();
    return size() + main.frameGeometry().size() - main.size();
}

void DialogWindow::ShowOverMain() {
    Main().DialogOpened(this);
    const QRect mainOuter(Main().OuterCorner(), Main().Window().frameGeometry().size());
    placement_->MoveTo(fizzlebead::CentreOverMain(mainOuter, OuterSize()));
    show();
    raise();
    activateWindow();
}

void DialogWindow::Closing() {
    Main().DialogClosed();
}

InformationWindow::InformationWindow(MainWindowLink& main, bool centreFirst)
    : SecondaryWindow(main), centreFirst_(centreFirst) {
    // The main window hides while this one is open, and its menu bar with
    // it; the menu shortcuts must still act from here.
    addActions(main.MenuCommands());
}

void InformationWindow::FinishTextLayout(QPlainTextEdit& box, const QString& text) {
    FinishLayout();
    ReadAsHelpText(box);
    fizzlebead::ShowFlowingText(box, text);
    textBox_ = &box;
}

void InformationWindow::Open() {
    MainWindowLink& main = Main();
    const QRect mainOuter(main.OuterCorner(), main.Window().frameGeometry().size());
    // The same outer size as the main window; in another language, more
    // where longer texts than the English ones need it.
    QSize client = mainOuter.size() - (OuterSize() - size());
    if (!fizzlebead::GameLanguage().isEmpty())
        client = client.expandedTo(DesignedSize());
    fizzlebead::FixSize(*this, client);
    // Centred with the size it has now taken, not the one it had: a window
    // of the main window's size then lies exactly over it.
    const QPoint wanted =
        centreFirst_ ? fizzlebead::CentreOverMain(mainOuter, OuterSize()) : mainOuter.topLeft();
    // While a screen reader listens, the text has a caret that the arrow
    // keys move, and the screen reader reads the line it lands on; without
    // one, the text shows no caret, as it always did.
    if (textBox_)
        textBox_->setTextInteractionFlags(textBox_->textInteractionFlags().setFlag(
            Qt::TextSelectableByKeyboard, QAccessible::isActive()));
    placement_->MoveTo(wanted);
    main.Window().hide();
    show();
    activateWindow();
}

void InformationWindow::Closing() {
    Main().ShowAt(placement_->Corner());
    Main().Window().activateWindow();
}
