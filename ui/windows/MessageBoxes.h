// The program's modal message boxes. Tests replace the boxes with answers of
// their own through the hooks.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace fizzlebead {

// An error box with a single OK button.
void ShowError(QWidget* parent, const QString& text);

// A "Confirm" box with the question icon, Yes (the default) and No (Esc).
// True when the answer is Yes.
bool AskConfirmation(QWidget* parent, const QString& question);
// The same box with No the default, for a question that a stray Enter must
// not answer Yes to.
bool AskConfirmationNoFirst(QWidget* parent, const QString& question);

// The box shown when saving the game failed: true when the player chooses to
// quit without saving, false to keep the program open.
bool AskQuitWithoutSaving(QWidget* parent, const QString& text);

// When set, these answer instead of the real boxes.
struct MessageBoxHooks {
    std::function<void(const QString&)> error;
    std::function<bool(const QString&)> confirm;
    std::function<bool(const QString&)> quitWithoutSaving;
};
MessageBoxHooks& TestHooks();

} // namespace fizzlebead
