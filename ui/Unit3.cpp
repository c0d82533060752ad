#include "Unit3.h"

#include "Unit1.h"
#include "ui_Unit3.h"

using namespace fizzlebead;

TForm3::TForm3(TForm1& main) : SecondaryWindow(main), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    FinishLayout();
    connect(ui_->Button1, &QPushButton::clicked, this, &QWidget::close);
}

TForm3::~TForm3() = default;

void TForm3::Open() {
    Main().OpenDialog(this);
    FillControls();
    show();
    raise();
    activateWindow();
}

void TForm3::FillControls() {
    ui_->CheckBox1->setChecked(Main().GameVars(PlaySounds) == 1);
    ui_->CheckBox2->setChecked(Main().GameVars(ConfirmEndGame) == 1);
    ui_->CheckBox3->setChecked(Main().GameVars(DecimalAverages) == 1);
    ui_->CheckBox4->setChecked(Main().GameVars(DisplayBursts) == 1);
    // The option as last chosen, not whether the game on the board is a guest game.
    ui_->CheckBox5->setChecked(Main().GameVars(GuestMode) == 1);
    // A style outside 1..4 (only a foreign file brings one) selects nothing.
    const int32_t style = Main().GameVars(NextStyle);
    ui_->ComboBox1->setCurrentIndex(style >= Standard && style <= MegaShift ? style - 1 : -1);
}

void TForm3::StoreSettings() {
    Main().GameVars(PlaySounds) = ui_->CheckBox1->isChecked() ? 1 : 0;
    Main().GameVars(ConfirmEndGame) = ui_->CheckBox2->isChecked() ? 1 : 0;
    Main().GameVars(DecimalAverages) = ui_->CheckBox3->isChecked() ? 1 : 0;
    Main().GameVars(DisplayBursts) = ui_->CheckBox4->isChecked() ? 1 : 0;
    // Ticking makes the game on the board a guest game at once; clearing
    // waits for the next new game.
    if (ui_->CheckBox5->isChecked()) {
        Main().GameVars(GuestGame) = 1;
        Main().GameVars(GuestMode) = 1;
    } else {
        Main().GameVars(GuestMode) = 0;
    }
    Main().GameVars(NextStyle) = ui_->ComboBox1->currentIndex() + 1;
}

void TForm3::FormClose() {
    StoreSettings();
    Main().DialogClosed();
}
