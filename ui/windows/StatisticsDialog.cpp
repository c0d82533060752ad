/*
 * Shows the game state's statistics in a fixed grid of labels, written afresh at each opening and
 * after a reset. The constructor ties the labels to table cells, FillCells writes them by row and
 * column, and a confirmed reset changes the session's state before the cells are read again.
 */
#include "StatisticsDialog.h"

#include <QCoreApplication>
#include <QLabel>

#include "FiguresTable.h"
#include "GameSession.h"
#include "MessageBoxes.h"
#include "ui_StatisticsDialog.h"

using namespace fizzlebead;

StatisticsDialog::StatisticsDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::StatisticsDialog>()) {
    // Creates the labels whose pointers the table takes, so it must come first.
    ui_->setupUi(this);
    // One row for each style, in its statistics slot.
    figures_ = new FiguresTable(
        this, {nullptr, ui_->gamesHeading, ui_->averageHeading, ui_->highHeading},
        {{ui_->standardName, ui_->standardGames, ui_->standardAverage, ui_->standardHigh},
         {ui_->continuousName, ui_->continuousGames, ui_->continuousAverage, ui_->continuousHigh},
         {ui_->shifterName, ui_->shifterGames, ui_->shifterAverage, ui_->shifterHigh},
         {ui_->megaShiftName, ui_->megaShiftGames, ui_->megaShiftAverage, ui_->megaShiftHigh}});
    FinishLayout();
    connect(ui_->resetButton, &QPushButton::clicked, this, &StatisticsDialog::ResetClicked);
}

// Defined where the Ui class is complete, which unique_ptr needs to delete it.
StatisticsDialog::~StatisticsDialog() = default;

void StatisticsDialog::Open() {
    FillCells();
    ShowOverMain();
    figures_->TakeKeysIfRead();
}

void StatisticsDialog::FillCells() {
    // The constructor lays out exactly four rows; another style needs its own row there.
    static_assert(StyleCount == 4);
    const GameState& game = Main().Session().State();
    const bool decimals = game.preferences.decimalAverages;
    for (const StyleRules& rules : GameStyles) {
        // Rows go by slot, figures by style: the two numberings may differ. Column 0 keeps the
        // name.
        const int row = rules.statisticsSlot;
        const StyleFigures& figures = game.statistics[rules.style];
        figures_->CellAt(row, 1)->setText(QString::number(figures.gamesPlayed));
        figures_->CellAt(row, 2)->setText(
            QString::fromStdString(AverageText(figures.averageScore, decimals)));
        figures_->CellAt(row, 3)->setText(QString::fromStdString(PointsText(figures.highScore)));
    }
}

void StatisticsDialog::ResetClicked() {
    if (AskConfirmation(this, QCoreApplication::translate(
                                  "Questions", "Do you really want to reset your statistics?"))) {
        Main().Session().ResetStatistics();
        FillCells();
    }
    // Runs on either answer: declining the reset closes the window too.
    close();
}
