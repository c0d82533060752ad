#include "Unit5.h"

#include <QRegularExpression>

#include "Fonts.h"
#include "ProgramVersion.h"
#include "ui_Unit5.h"

TForm5::TForm5(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/true), ui_(std::make_unique<Ui::TForm5>()) {
    ui_->setupUi(this);
    // The designed "Version: N" line, in the player's language, names the
    // program's own version: its number is the one CMake sets.
    QString version = ui_->Label2->text();
    version.replace(QRegularExpression(QStringLiteral("[0-9][0-9.]*$")),
                    QString::fromLatin1(fizzlebead::ProgramVersion));
    ui_->Label2->setText(version);
    ui_->Label1->setFont(fizzlebead::UiFont(24, true));
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
        label->setPalette(palette);
    }
    FinishLayout();
}

TForm5::~TForm5() = default;
