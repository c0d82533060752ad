// The Options window: four switches, guest mode and the style of the next
// game. There is no cancel: every way of closing stores what it shows.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class OptionsDialog;
}

class OptionsDialog : public DialogWindow {
    Q_OBJECT

public:
    explicit OptionsDialog(MainWindowLink& main);
    ~OptionsDialog() override;

    // OptionsChosen's work: over the disabled main window, showing the
    // settings as they are.
    void Open();

protected:
    void Closing() override;

private:
    void FillControls();
    void StoreSettings();
    void StyleChosen(int index);

    std::unique_ptr<Ui::OptionsDialog> ui_;
};
