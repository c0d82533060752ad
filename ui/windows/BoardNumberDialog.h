// The Board Number window: the number of the board on the screen, to read
// out or copy and share, and a field to type a number and play that board in
// the style chosen for the next game.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class BoardNumberDialog;
}

class BoardNumberDialog : public DialogWindow {
    Q_OBJECT

public:
    explicit BoardNumberDialog(MainWindowLink& main);
    ~BoardNumberDialog() override;

    // BoardNumberChosen's work: over the disabled main window, showing the
    // board's number, with the field empty and ready for typing.
    void Open();

    void PlayClicked();

private:
    // The number typed, 0 while it is no board number.
    int32_t TypedNumber() const;
    void FieldEdited();

    std::unique_ptr<Ui::BoardNumberDialog> ui_;
};
