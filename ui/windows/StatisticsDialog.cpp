#include "StatisticsDialog.h"

#include <QCoreApplication>
#include <QLabel>

#include "MessageBoxes.h"
#include "Settings.h"
#include "Texts.h"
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
    const GameState& game = Main().Driver().State();
    const bool decimals = game.preferences.decimalAverages;
    for (int style = Standard; style <= MegaShift; ++style) {
        const int row = style - 1;
        games[row]->setText(QString::number(game.statistics[style].gamesPlayed));
        averages[row]->setText(
            QString::fromStdString(AverageText(game.statistics[style].averageScore, decimals)));
        highs[row]->setText(QString::fromStdString(PointsText(game.statistics[style].highScore)));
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
        const GameReply reply = Main().Driver().ResetStatistics();
        FillCells();
        Main().Apply(reply);
    }
    close();
}
