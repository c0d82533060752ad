/*
 * Fills a table of four styles by three figures from the game state, and clears those statistics
 * on request. Open refills the cells before it shows the window, so a later opening never starts
 * with old figures. Filling also renews each cell's spoken name.
 */
#include "Unit2.h"

#include <QCoreApplication>
#include <QLabel>

#include "MessageBoxes.h"
#include "Settings.h"
#include "Texts.h"
#include "ui_Unit2.h"

using namespace fizzlebead;

TForm2::TForm2(MainWindowLink& main) : DialogWindow(main), ui_(std::make_unique<Ui::TForm2>()) {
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
    QLabel* const styles[] = {ui_->Label13, ui_->Label14, ui_->Label15, ui_->Label16};
    const GameState& game = Main().Driver().State();
    const bool decimals = game.flag(DecimalAverages);
    for (int style = Standard; style <= MegaShift; ++style) {
        // Styles count from 1 and the label arrays from 0, so style 1 fills row 0 and style 4
        // fills row 3.
        const int row = style - 1;
        games[row]->setText(QString::number(game.GameVars[GamesPlayed(style)]));
        averages[row]->setText(
            QString::fromStdString(AverageText(game.GameVars[AverageScore(style)], decimals)));
        highs[row]->setText(QString::fromStdString(PointsText(game.GameVars[HighScore(style)])));
        NameFigure(*games[row], *styles[row], *ui_->Label17);
        NameFigure(*averages[row], *styles[row], *ui_->Label18);
        NameFigure(*highs[row], *styles[row], *ui_->Label19);
    }
}

// A screen reader hears each figure with its row's style and its column's
// heading, as the window shows them: "Standard, Games, 12".
void TForm2::NameFigure(QLabel& figure, const QLabel& style, const QLabel& heading) {
    const QString pair = QCoreApplication::translate("Announcements", "%1, %2");
    // Reads the figure's text, so setText must come first. The inner pair gives "Games, 12"; the
    // outer one puts the style before it.
    figure.setAccessibleName(pair.arg(style.text(), pair.arg(heading.text(), figure.text())));
}

void TForm2::Button2Click() {
    if (AskConfirmation(this, QCoreApplication::translate(
                                  "Questions", "Do you really want to reset your statistics?"))) {
        const GameReply reply = Main().Driver().ResetStatistics();
        // Reads the state again after the reset, so texts and spoken names both follow it.
        FillCells();
        Main().Apply(reply);
    }
    // Runs after either answer: declining the reset closes the window too.
    close();
}
