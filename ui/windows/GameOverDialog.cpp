#include "GameOverDialog.h"

#include <QShowEvent>

#include "EndOfGame.h"
#include "ui_GameOverDialog.h"

using namespace fizzlebead;

GameOverDialog::GameOverDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::GameOverDialog>()) {
    ui_->setupUi(this);
    FinishLayout();
}

GameOverDialog::~GameOverDialog() = default;

void GameOverDialog::Open(const GameOverHandOff& handOff) {
    const GameOverReport& report = handOff.report;
    report_ = report;
    cue_ = handOff.cue;
    setWindowTitle(QString::fromStdString(GameOverCaption(report)));
    // A screen reader speaks the totals with the title as the window opens.
    setAccessibleDescription(QString::fromStdString(handOff.sentence));
    ui_->scoreLabel->setText(QString::fromStdString(report.ScoreText));
    ui_->bonusLabel->setText(QString::fromStdString(report.BonusText));
    ui_->totalLabel->setText(QString::fromStdString(report.TotalText));
    if (!report.GuestGame) {
        ui_->averageLabel->setText(QString::fromStdString(report.AverageText));
        ui_->gamesLabel->setText(QString::fromStdString(report.GamesText));
    }
    ShowOverMain();
}

void GameOverDialog::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // Only the showing by Open, not the window system's restoring.
    if (!event->spontaneous())
        CoverGuestFigures();
}

void GameOverDialog::CoverGuestFigures() {
    const bool guest = report_.GuestGame;
    if (guest) {
        ui_->averageLabel->setText("---");
        ui_->gamesLabel->setText("---");
    }
    for (QWidget* label :
         {ui_->averageLabel, ui_->gamesLabel, ui_->averageCaption, ui_->gamesCaption})
        label->setEnabled(!guest);
    Main().Session().PlayCue(cue_);
}

void GameOverDialog::Closing() {
    Main().Session().GameOverClosed();
    DialogWindow::Closing();
}
