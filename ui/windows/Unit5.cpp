#include "Unit5.h"

#include "Fonts.h"
#include "ProgramVersion.h"
#include "ui_Unit5.h"

TForm5::TForm5(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/true), ui_(std::make_unique<Ui::TForm5>()) {
    ui_->setupUi(this);
    // The "Version: %1" line, in the player's language, names the program's
    // own version, the one CMake sets.
    ui_->Label2->setText(ui_->Label2->text().arg(QString::fromLatin1(fizzlebead::ProgramVersion)));
    ui_->Label1->setFont(fizzlebead::UiFont(24, true));
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
        label->setPalette(palette);
    }
    FinishLayout();
}

TForm5::~TForm5() = default;
