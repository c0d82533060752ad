// The status panel below the board: the score, the style's name and the
// undo button.
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "BoardView.h"
#include "DisabledLook.h"
#include "Fonts.h"
#include "GameLanguage.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "ReadableColour.h"

using namespace fizzlebead;

void MainWindow::BuildStatusPanel() {
    statusPanel_ = new QFrame(board_);
    statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanel_->setLineWidth(1);
    statusPanel_->setGeometry(3, 251, 219, 20);
    board_->SetStatusBar(statusPanel_);

    auto addLabel = [this](int x, bool blueBold) {
        auto* label = new QLabel(statusPanel_);
        label->move(x, 3);
        label->setFixedHeight(13);
        label->setFont(UiFont(8, blueBold));
        if (blueBold) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText,
                             ReadableOn(Qt::blue, palette.color(QPalette::Window)));
            label->setPalette(palette);
        }
        return label;
    };
    scoreCaption_ = addLabel(11, true);
    scoreCaption_->setText(QCoreApplication::translate("StatusPanel", "Score:"));
    scoreCaption_->adjustSize();
    scoreLabel_ = addLabel(54, false);
    styleLabel_ = addLabel(138, true);

    undoButton_ = new OwnStateToolButton(board_);
    undoButton_->setAutoRaise(true);
    // Tab reaches it while undo is available; a screen reader reads it
    // unavailable otherwise.
    undoButton_->setFocusPolicy(Qt::TabFocus);
    undoButton_->setIcon(UndoButtonIcon());
    undoButton_->setIconSize(QSize(16, 16));
    undoButton_->setGeometry(224, 250, 22, 22);
    undoButton_->setAccessibleName(QCoreApplication::translate("StatusPanel", "Undo"));
    undoButton_->setEnabled(false);
    connect(undoButton_, &QToolButton::clicked, this, &MainWindow::UndoButtonClicked);
}

void MainWindow::PlaceStatusTexts() {
    // The English texts fit the places they were laid out in; longer ones
    // push the score along and, where the style's name would run past the
    // panel's end, end the name there.
    if (GameLanguage().isEmpty())
        return;
    constexpr int Gap = 4;
    scoreLabel_->move(std::max(54, scoreCaption_->x() + scoreCaption_->width() + Gap),
                      scoreLabel_->y());
    const int end = statusPanel_->contentsRect().right() - 1;
    styleLabel_->move(std::min(138, end - styleLabel_->width()), styleLabel_->y());
}
