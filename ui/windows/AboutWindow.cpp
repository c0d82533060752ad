#include "AboutWindow.h"

#include "Fonts.h"
#include "ProgramVersion.h"
#include "ReadableColour.h"
#include "ui_AboutWindow.h"

AboutWindow::AboutWindow(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/true), ui_(std::make_unique<Ui::AboutWindow>()) {
    ui_->setupUi(this);
    // The "Version: %1" line, in the player's language, names the program's
    // own version, the one CMake sets.
    ui_->versionLabel->setText(
        ui_->versionLabel->text().arg(QString::fromLatin1(fizzlebead::ProgramVersion)));
    // A screen reader reads a window's short lines only with enough words
    // to them: the version line is heard with the game's name.
    ui_->versionLabel->setAccessibleName(ui_->titleLabel->text() + QLatin1Char(' ') +
                                         ui_->versionLabel->text());
    ui_->titleLabel->setFont(fizzlebead::UiFont(24, true));
    for (QLabel* label : {ui_->titleLabel, ui_->versionLabel, ui_->makersLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         fizzlebead::ReadableOn(QColor(0, 0, 128), // navy
                                                palette.color(QPalette::Window)));
        label->setPalette(palette);
    }
    FinishLayout();
}

AboutWindow::~AboutWindow() = default;
