// The About window: the game's name, its makers and version, and where it
// comes from.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class TForm5;
}

class TForm5 : public InformationWindow {
    Q_OBJECT

public:
    explicit TForm5(MainWindowLink& main);
    ~TForm5() override;

private:
    std::unique_ptr<Ui::TForm5> ui_;
};
