// The Options window: four switches, guest mode and the style of the next
// game. There is no cancel: every way of closing stores what it shows.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class TForm3;
}

class TForm3 : public DialogWindow {
    Q_OBJECT

public:
    explicit TForm3(MainWindowLink& main);
    ~TForm3() override;

    // Options1Click's work: over the disabled main window, showing the
    // settings as they are.
    void Open();

protected:
    void FormClose() override;

private:
    void FillControls();
    void StoreSettings();
    void StyleChosen(int index);

    std::unique_ptr<Ui::TForm3> ui_;
};
