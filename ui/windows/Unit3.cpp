#include "Unit3.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>

#include "Settings.h"
#include "ui_Unit3.h"

using namespace fizzlebead;

TForm3::TForm3(MainWindowLink& main) : DialogWindow(main), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    // A screen reader names the style list by its caption, and says when
    // the choice takes effect.
    ui_->Label1->setBuddy(ui_->ComboBox1);
    ui_->ComboBox1->setAccessibleDescription(
        QCoreApplication::translate("TForm3", "Applies to the next game"));
    connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this, &TForm3::StyleChosen);
    FinishLayout();
}

// A screen reader hears the style that an arrow key chose as the style
// list's own selected item: told that the item has the focus, it speaks it.
// The list itself tells it only in ways it does not speak.
void TForm3::StyleChosen(int index) {
    if (index < 0 || !ui_->ComboBox1->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent chosen(ui_->ComboBox1->view(), QAccessible::Focus);
    chosen.setChild(index);
    QAccessible::updateAccessibility(&chosen);
}

TForm3::~TForm3() = default;

void TForm3::Open() {
    FillControls();
    ShowOverMain();
}

void TForm3::FillControls() {
    const OptionChoices choices = CurrentOptions(Main().Driver().State());
    ui_->CheckBox1->setChecked(choices.PlaySounds);
    ui_->CheckBox2->setChecked(choices.ConfirmEndGame);
    ui_->CheckBox3->setChecked(choices.DecimalAverages);
    ui_->CheckBox4->setChecked(choices.DisplayBursts);
    ui_->CheckBox5->setChecked(choices.GuestMode);
    // A style outside 1..4 (only a foreign file brings one) selects nothing.
    const int32_t style = choices.NextStyle;
    ui_->ComboBox1->setCurrentIndex(IsGameStyle(style) ? style - 1 : -1);
}

void TForm3::StoreSettings() {
    OptionChoices choices;
    choices.PlaySounds = ui_->CheckBox1->isChecked();
    choices.ConfirmEndGame = ui_->CheckBox2->isChecked();
    choices.DecimalAverages = ui_->CheckBox3->isChecked();
    choices.DisplayBursts = ui_->CheckBox4->isChecked();
    choices.GuestMode = ui_->CheckBox5->isChecked();
    choices.NextStyle = ui_->ComboBox1->currentIndex() + 1;
    Main().Apply(Main().Driver().StoreOptions(choices));
}

void TForm3::FormClose() {
    StoreSettings();
    DialogWindow::FormClose();
}
