#include "SecondaryWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "Fonts.h"
#include "GameLanguage.h"
#include "HelpTextFlow.h"
#include "TextRoom.h"
#include "Unit1.h"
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

SecondaryWindow::SecondaryWindow(TForm1& main)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {}

void SecondaryWindow::FinishLayout() {
    setFont(fizzlebead::UiFont());
    SizeLabelsToText(*this);
    // Texts in another language may need more room than the English ones.
    if (!fizzlebead::GameLanguage().isEmpty())
        fizzlebead::MakeRoomForTexts(*this);
    setFixedSize(size());
    designedSize_ = size();
    // The first control in the tab order has the focus at the first opening.
    if (auto* button = findChild<QPushButton*>("Button1")) {
        connect(button, &QPushButton::clicked, this, &QWidget::close);
        button->setFocus();
    }
}

void SecondaryWindow::done(int result) {
    setResult(result);
    close();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    // A close asked of a window that is already hidden changes nothing.
    if (isVisible())
        FormClose();
    event->accept();
}

QSize SecondaryWindow::OuterSize() const {
    if (isVisible())
        return frameGeometry().size();
    return size() + main_.frameGeometry().size() - main_.size();
}

void DialogWindow::ShowOverMain() {
    Main().DialogOpened(this);
    const QSize outer = OuterSize();
    move(fizzlebead::OnScreen(fizzlebead::CentreOverMain(Main().frameGeometry(), outer), outer));
    show();
    raise();
    activateWindow();
}

void DialogWindow::FormClose() {
    Main().DialogClosed();
}

InformationWindow::InformationWindow(TForm1& main, bool centreFirst)
    : SecondaryWindow(main), centreFirst_(centreFirst) {
    // The main window hides while this one is open, and its menu bar with
    // it; the menu shortcuts must still act from here.
    addActions({main.NewGame1, main.ExitProgram1, main.Undo1, main.Options1, main.Statistics1,
                main.Manual1, main.VersionHistory1, main.About1});
}

void InformationWindow::FinishTextLayout(QPlainTextEdit& box, const QString& text) {
    FinishLayout();
    fizzlebead::ShowFlowingText(box, text);
}

void InformationWindow::Open() {
    TForm1& main = Main();
    const QPoint wanted =
        centreFirst_ ? fizzlebead::CentreOverMain(main.frameGeometry(), OuterSize()) : main.pos();
    move(fizzlebead::OnScreen(wanted, OuterSize()));
    // The same outer size as the main window; in another language, more
    // where longer texts than the English ones need it.
    QSize client = main.frameGeometry().size() - (OuterSize() - size());
    if (!fizzlebead::GameLanguage().isEmpty())
        client = client.expandedTo(DesignedSize());
    setFixedSize(client);
    main.hide();
    show();
    activateWindow();
}

void InformationWindow::FormClose() {
    TForm1& main = Main();
    main.move(pos());
    main.show();
    main.activateWindow();
}
