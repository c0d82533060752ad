// The Statistics window: games played, average score and high score for
// each game style, and the Reset button that clears them.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

class FiguresTable;

namespace Ui {
class StatisticsDialog;
}

class StatisticsDialog : public DialogWindow {
    Q_OBJECT

public:
    explicit StatisticsDialog(MainWindowLink& main);
    ~StatisticsDialog() override;

    // StatisticsChosen's work: over the disabled main window, with the
    // twelve cells filled afresh.
    void Open();

    void ResetClicked();

private:
    void FillCells();

    std::unique_ptr<Ui::StatisticsDialog> ui_;
    FiguresTable* figures_ = nullptr; // the figures, as a screen reader moves through them
};
