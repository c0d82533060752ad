#include "StatisticsDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <iterator>

#include "GameSession.h"
#include "MessageBoxes.h"
#include "ui_StatisticsDialog.h"

using namespace fizzlebead;

StatisticsDialog::StatisticsDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::StatisticsDialog>()) {
    ui_->setupUi(this);
    FinishLayout();
    connect(ui_->resetButton, &QPushButton::clicked, this, &StatisticsDialog::ResetClicked);
}

StatisticsDialog::~StatisticsDialog() = default;

void StatisticsDialog::Open() {
    FillCells();
    ShowOverMain();
}

void StatisticsDialog::FillCells() {
    QLabel* const games[] = {ui_->standardGames, ui_->continuousGames, ui_->shifterGames,
                             ui_->megaShiftGames};
    QLabel* const averages[] = {ui_->standardAverage, ui_->continuousAverage, ui_->shifterAverage,
                                ui_->megaShiftAverage};
    QLabel* const highs[] = {ui_->standardHigh, ui_->continuousHigh, ui_->shifterHigh,
                             ui_->megaShiftHigh};
    QLabel* const styles[] = {ui_->standardName, ui_->continuousName, ui_->shifterName,
                              ui_->megaShiftName};
    // One row of the window for each style, in its statistics slot.
    static_assert(static_cast<int>(std::size(games)) == StyleCount);
    const GameState& game = Main().Session().State();
    const bool decimals = game.preferences.decimalAverages;
    for (const StyleRules& rules : GameStyles) {
        const int row = rules.statisticsSlot;
        const StyleFigures& figures = game.statistics[rules.style];
        games[row]->setText(QString::number(figures.gamesPlayed));
        averages[row]->setText(QString::fromStdString(AverageText(figures.averageScore, decimals)));
        highs[row]->setText(QString::fromStdString(PointsText(figures.highScore)));
        NameFigure(*games[row], *styles[row], *ui_->gamesHeading);
        NameFigure(*averages[row], *styles[row], *ui_->averageHeading);
        NameFigure(*highs[row], *styles[row], *ui_->highHeading);
    }
}

// A screen reader hears each figure with its row's style and its column's
// heading, as the window shows them: "Standard, Games, 12".
void StatisticsDialog::NameFigure(QLabel& figure, const QLabel& style, const QLabel& heading) {
    const QString pair = QCoreApplication::translate("Announcements", "%1, %2");
    figure.setAccessibleName(pair.arg(style.text(), pair.arg(heading.text(), figure.text())));
}

void StatisticsDialog::ResetClicked() {
    if (AskConfirmation(this, QCoreApplication::translate(
                                  "Questions", "Do you really want to reset your statistics?"))) {
        Main().Session().ResetStatistics();
        FillCells();
    }
    close();
}
