// The Version History window: what changed in each version, newest first.
#pragma once

#include <QString>
#include <memory>

#include "SecondaryWindow.h"

namespace Ui {
class TForm7;
}

// The window's text, line by line as it was written.
QString VersionHistoryText();

class TForm7 : public InformationWindow {
    Q_OBJECT

public:
    explicit TForm7(MainWindowLink& main);
    ~TForm7() override;

private:
    std::unique_ptr<Ui::TForm7> ui_;
};
