// The Manual window: how to play, the options and the statistics, in a text that can be
// scrolled but not changed.
#pragma once

#include <QString>
#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class TForm6;
}

// The window's text, line by line as it was written.
QString ManualText();

class TForm6 : public InformationWindow {
    Q_OBJECT

public:
    explicit TForm6(MainWindowLink& main);
    ~TForm6() override;

private:
    std::unique_ptr<Ui::TForm6> ui_;
};
