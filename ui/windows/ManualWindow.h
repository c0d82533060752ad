// The Manual window: how to play, the options and the statistics, in a text that can be
// scrolled but not changed.
#pragma once

#include <QString>
#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class ManualWindow;
}

// The window's text, line by line as it was written.
QString ManualText();

class ManualWindow : public InformationWindow {
    Q_OBJECT

public:
    explicit ManualWindow(MainWindowLink& main);
    ~ManualWindow() override;

private:
    std::unique_ptr<Ui::ManualWindow> ui_;
};
