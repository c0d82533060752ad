#include "BoardNumberDialog.h"

#include <QCoreApplication>
#include <QRegularExpressionValidator>

#include "GameSession.h"
#include "ParLine.h"
#include "ui_BoardNumberDialog.h"

using namespace fizzlebead;

BoardNumberDialog::BoardNumberDialog(MainWindowLink& main)
    : DialogWindow(main), ui_(std::make_unique<Ui::BoardNumberDialog>()) {
    ui_->setupUi(this);
    ui_->fieldCaption->setBuddy(ui_->numberField);
    // Digits only, in any language: a number read out or pasted as it was shared.
    ui_->numberField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,7}")), ui_->numberField));
    connect(ui_->numberField, &QLineEdit::textChanged, this, &BoardNumberDialog::FieldEdited);
    connect(ui_->playButton, &QPushButton::clicked, this, &BoardNumberDialog::PlayClicked);
    FinishLayout();
}

BoardNumberDialog::~BoardNumberDialog() = default;

void BoardNumberDialog::Open() {
    const int32_t number = Main().Session().BoardNumber();
    const bool numbered = IsBoardNumber(number);
    ui_->numberLabel->setText(numbered ? QString::number(number) : QStringLiteral("-"));
    ui_->numberLabel->adjustSize();
    ui_->numberLabel->setAccessibleName(
        QCoreApplication::translate("Announcements", "%1, %2")
            .arg(ui_->numberCaption->text(),
                 numbered ? ui_->numberLabel->text() : ui_->noNumberNote->text()));
    ui_->noNumberNote->setVisible(!numbered);
    // Where the note would be, a numbered board tells its par so far.
    ui_->parLine->setText(ParLine(Main().Session()));
    ui_->parLine->adjustSize();
    ui_->parLine->setVisible(numbered);
    ui_->numberField->clear();
    FieldEdited();
    // The field has the keys from the start, and Enter there plays.
    ui_->numberField->setFocus(Qt::OtherFocusReason);
    ShowOverMain();
}

int32_t BoardNumberDialog::TypedNumber() const {
    const int32_t number = ui_->numberField->text().toInt();
    return IsBoardNumber(number) ? number : 0;
}

void BoardNumberDialog::FieldEdited() {
    ui_->playButton->setEnabled(TypedNumber() != 0);
}

void BoardNumberDialog::PlayClicked() {
    const int32_t number = TypedNumber();
    if (number == 0)
        return;
    close();
    Main().PlayBoardChosen(number);
}
