#include "SecondaryWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "Fonts.h"
#include "Unit1.h"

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
    setFixedSize(size());
    SizeLabelsToText(*this);
    // The first control in the tab order has the focus at the first opening.
    if (QWidget* first = findChild<QWidget*>("Button1"))
        first->setFocus();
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

InformationWindow::InformationWindow(TForm1& main, bool centreFirst)
    : SecondaryWindow(main), centreFirst_(centreFirst) {
    // The main window hides while this one is open, and its menu bar with
    // it; the menu shortcuts must still act from here.
    addActions({main.NewGame1, main.ExitProgram1, main.Undo1, main.Options1, main.Statistics1,
                main.Manual1, main.VersionHistory1, main.About1});
}

void InformationWindow::Open() {
    Main().OpenInformationWindow(this, centreFirst_);
}

void InformationWindow::FormClose() {
    Main().InformationWindowClosed(this);
}
