// The Version History window: what changed in each version, newest first.
#pragma once

#include <QString>
#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class VersionHistoryWindow;
}

// The window's text, line by line as it was written.
QString VersionHistoryText();

class VersionHistoryWindow : public InformationWindow {
    Q_OBJECT

public:
    explicit VersionHistoryWindow(MainWindowLink& main);
    ~VersionHistoryWindow() override;

private:
    std::unique_ptr<Ui::VersionHistoryWindow> ui_;
};
