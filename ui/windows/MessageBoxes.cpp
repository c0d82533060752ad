/*
 * Puts modal questions and errors to the player and turns the button pressed into a bool. Each
 * kind of box first looks for its hook in TestHooks() and, if one is set, returns its answer
 * without building a box. Both confirmations share Ask() and differ only in the default button.
 */
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace fizzlebead {

// One set for the whole program, made at the first call. A hook stays in force until it is
// assigned again.
MessageBoxHooks& TestHooks() {
    static MessageBoxHooks hooks;
    return hooks;
}

void ShowError(QWidget* parent, const QString& text) {
    if (TestHooks().error) {
        TestHooks().error(text);
        return;
    }
    QMessageBox::critical(parent, QCoreApplication::translate("MessageBoxes", "Error"), text,
                          QMessageBox::Ok);
}

namespace {

bool Ask(QWidget* parent, const QString& question, bool noFirst) {
    // The hook is not told noFirst, so it answers both confirmations alike.
    if (TestHooks().confirm)
        return TestHooks().confirm(question);
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"),
                    question, QMessageBox::NoButton, parent);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("MessageBoxes", "&Yes"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("MessageBoxes", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(noFirst ? no : yes);
    // Esc and the title bar's close button count as No, even where Yes is the default.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() != no;
}

} // namespace

bool AskConfirmation(QWidget* parent, const QString& question) {
    return Ask(parent, question, false);
}

bool AskConfirmationNoFirst(QWidget* parent, const QString& question) {
    return Ask(parent, question, true);
}

bool AskQuitWithoutSaving(QWidget* parent, const QString& text) {
    if (TestHooks().quitWithoutSaving)
        return TestHooks().quitWithoutSaving(text);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"),
                    text, QMessageBox::NoButton, parent);
    QPushButton* stay =
        box.addButton(QCoreApplication::translate("MessageBoxes", "OK"), QMessageBox::AcceptRole);
    QPushButton* quit =
        box.addButton(QCoreApplication::translate("MessageBoxes", "&Quit Without Saving"),
                      QMessageBox::DestructiveRole);
    box.setDefaultButton(stay);
    // Dismissing the box keeps the program open; only a click on Quit returns true.
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == quit;
}

} // namespace fizzlebead
