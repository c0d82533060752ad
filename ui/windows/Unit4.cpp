/*
 * Shows a finished game's report and plays its cue as the window appears. Open fills the labels
 * and shows the window; the show event then leads to FormShow, which finishes the parts that
 * depend on a guest game.
 */
#include "Unit4.h"

#include <QShowEvent>

#include "EndOfGame.h"
#include "Unit1.h"
#include "ui_Unit4.h"

using namespace fizzlebead;

TForm4::TForm4(TForm1& main) : DialogWindow(main), ui_(std::make_unique<Ui::TForm4>()) {
    ui_->setupUi(this);
    FinishLayout();
}

TForm4::~TForm4() = default;

void TForm4::Open(const GameOverHandOff& handOff) {
    const GameOverReport& report = handOff.report;
    // Kept before ShowOverMain, because FormShow reads the report and the cue from the members
    // during the show event.
    report_ = report;
    cue_ = handOff.cue;
    setWindowTitle(QString::fromLatin1(GameOverCaption(report)));
    ui_->Label1->setText(QString::fromStdString(report.ScoreText));
    ui_->Label2->setText(QString::fromStdString(report.BonusText));
    ui_->Label3->setText(QString::fromStdString(report.TotalText));
    if (!report.GuestGame) {
        ui_->Label4->setText(QString::fromStdString(report.AverageText));
        ui_->Label5->setText(QString::fromStdString(report.GamesText));
    }
    ShowOverMain();
}

void TForm4::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // Only the showing by Open, not the window system's restoring.
    if (!event->spontaneous())
        FormShow();
}

void TForm4::FormShow() {
    const bool guest = report_.GuestGame;
    if (guest) {
        ui_->Label4->setText("---");
        ui_->Label5->setText("---");
    }
    // Sets both states, so a normal game shown after a guest game enables these labels again.
    for (QWidget* label : {ui_->Label4, ui_->Label5, ui_->Label9, ui_->Label10})
        label->setEnabled(!guest);
    Main().PlayCue(cue_);
}

void TForm4::FormClose() {
    Main().GameOverClosed();
    DialogWindow::FormClose();
}
