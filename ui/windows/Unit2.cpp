#include "Unit2.h"

#include <QLabel>

#include "MessageBoxes.h"
#include "Settings.h"
#include "Texts.h"
#include "Unit1.h"
#include "ui_Unit2.h"

using namespace fizzlebead;

TForm2::TForm2(TForm1& main) : DialogWindow(main), ui_(std::make_unique<Ui::TForm2>()) {
    ui_->setupUi(this);
    FinishLayout();
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

TForm2::~TForm2() = default;

void TForm2::Open() {
    FillCells();
    ShowOverMain();
}

void TForm2::FillCells() {
    QLabel* const games[] = {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4};
    QLabel* const averages[] = {ui_->Label5, ui_->Label6, ui_->Label7, ui_->Label8};
    QLabel* const highs[] = {ui_->Label9, ui_->Label10, ui_->Label11, ui_->Label12};
    const GameState& game = Main().Driver().State();
    const bool decimals = game.flag(DecimalAverages);
    for (int style = Standard; style <= MegaShift; ++style) {
        const int row = style - 1;
        games[row]->setText(QString::number(game.GameVars[GamesPlayed(style)]));
        averages[row]->setText(
            QString::fromStdString(AverageText(game.GameVars[AverageScore(style)], decimals)));
        highs[row]->setText(QString::fromStdString(PointsText(game.GameVars[HighScore(style)])));
    }
}

void TForm2::Button2Click() {
    if (AskConfirmation(this, "Do you really want to reset your statistics?")) {
        const GameReply reply = Main().Driver().ResetStatistics();
        FillCells();
        Main().Apply(reply);
    }
    close();
}
