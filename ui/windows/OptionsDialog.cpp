#include "OptionsDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>

#include "ChoiceListAccessible.h"
#include "GameSession.h"
#include "ui_OptionsDialog.h"

using namespace fizzlebead;

OptionsDialog::OptionsDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::OptionsDialog>()) {
    ui_->setupUi(this);
    // A screen reader names the style list by its caption, reads the style
    // it holds, and says when the choice takes effect.
    ui_->styleCaption->setBuddy(ui_->styleList);
    ReadWithItsChoice(*ui_->styleList);
    ui_->styleList->setAccessibleDescription(
        QCoreApplication::translate("OptionsDialog", "Applies to the next game"));
    connect(ui_->styleList, &QComboBox::currentIndexChanged, this, &OptionsDialog::StyleChosen);
    FinishLayout();
}

// A screen reader hears the style that an arrow key chose as the style
// list's own selected item: told that the item has the focus, it speaks it.
// The list itself tells it only in ways it does not speak.
void OptionsDialog::StyleChosen(int index) {
    if (index < 0 || !ui_->styleList->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent chosen(ui_->styleList->view(), QAccessible::Focus);
    chosen.setChild(index);
    QAccessible::updateAccessibility(&chosen);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::Open() {
    FillControls();
    ShowOverMain();
}

void OptionsDialog::FillControls() {
    const OptionChoices choices = CurrentOptions(Main().Session().State());
    ui_->soundsBox->setChecked(choices.PlaySounds);
    ui_->confirmBox->setChecked(choices.ConfirmEndGame);
    ui_->decimalsBox->setChecked(choices.DecimalAverages);
    ui_->burstsBox->setChecked(choices.DisplayBursts);
    ui_->guestBox->setChecked(choices.GuestMode);
    // The list holds the styles in their table's order; a number that is no
    // style (only a foreign file brings one) selects nothing.
    ui_->styleList->setCurrentIndex(StyleIndex(choices.NextStyle));
}

void OptionsDialog::StoreSettings() {
    OptionChoices choices;
    choices.PlaySounds = ui_->soundsBox->isChecked();
    choices.ConfirmEndGame = ui_->confirmBox->isChecked();
    choices.DecimalAverages = ui_->decimalsBox->isChecked();
    choices.DisplayBursts = ui_->burstsBox->isChecked();
    choices.GuestMode = ui_->guestBox->isChecked();
    choices.NextStyle = StyleAt(ui_->styleList->currentIndex());
    Main().Session().StoreOptions(choices);
}

void OptionsDialog::Closing() {
    StoreSettings();
    DialogWindow::Closing();
}
