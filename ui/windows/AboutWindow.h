// The About window: the game's name, its makers and version, and where it
// comes from.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class AboutWindow;
}

class AboutWindow : public InformationWindow {
    Q_OBJECT

public:
    explicit AboutWindow(MainWindowLink& main);
    ~AboutWindow() override;

private:
    std::unique_ptr<Ui::AboutWindow> ui_;
};
