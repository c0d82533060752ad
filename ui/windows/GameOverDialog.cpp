#include "GameOverDialog.h"
#include "GameSession.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <algorithm>

#include "OuterPlacement.h"
#include "ParLine.h"

#include "ui_GameOverDialog.h"

using namespace fizzlebead;

namespace {

// The window's margin under the par line.
constexpr int ParLineMargin = 5;

} // namespace

GameOverDialog::GameOverDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::GameOverDialog>()) {
    ui_->setupUi(this);
    // The par line is a row below the window as it was drawn: the window
    // grows by it for a numbered board only.
    ui_->parLine->hide();
    FinishLayout();
}

void GameOverDialog::ShowParLine(const QString& text) {
    ui_->parLine->setText(text);
    ui_->parLine->adjustSize();
    ui_->parLine->setVisible(!text.isEmpty());
    QSize size = DesignedSize();
    if (!text.isEmpty()) {
        const QRect line = ui_->parLine->geometry();
        size.setHeight(std::max(size.height(), line.bottom() + 1 + ParLineMargin));
        size.setWidth(std::max(size.width(), line.right() + 1 + line.x()));
    }
    FixSize(*this, size);
}

GameOverDialog::~GameOverDialog() = default;

void GameOverDialog::Open(const GameOverHandOff& handOff) {
    const GameOverReport& report = handOff.report;
    report_ = report;
    cue_ = handOff.cue;
    setWindowTitle(QString::fromStdString(GameOverCaption(report)));
    // A screen reader speaks the totals with the title as the window opens,
    // and the par line with them.
    const QString par = ParLine(Main().Session());
    ShowParLine(par);
    setAccessibleDescription(par.isEmpty() ? QString::fromStdString(handOff.sentence)
                                           : QString::fromStdString(handOff.sentence) +
                                                 QLatin1Char(' ') + par);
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
