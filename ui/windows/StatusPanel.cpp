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
#include "Pictures.h"
#include "Unit1.h"

using namespace fizzlebead;

void TForm1::BuildStatusPanel() {
    Panel3 = new QFrame(Board);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setLineWidth(1);
    Panel3->setGeometry(3, 251, 219, 20);
    Board->SetStatusBar(Panel3);

    auto addLabel = [this](int x, bool blueBold) {
        auto* label = new QLabel(Panel3);
        label->move(x, 3);
        label->setFixedHeight(13);
        label->setFont(UiFont(8, blueBold));
        if (blueBold) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::blue);
            label->setPalette(palette);
        }
        return label;
    };
    Label1 = addLabel(11, true);
    Label1->setText(QCoreApplication::translate("StatusPanel", "Score:"));
    Label1->adjustSize();
    Label3 = addLabel(54, false);
    Label4 = addLabel(138, true);

    SpeedButton1 = new OwnStateToolButton(Board);
    SpeedButton1->setAutoRaise(true);
    // Tab reaches it while undo is available; a screen reader reads it
    // unavailable otherwise.
    SpeedButton1->setFocusPolicy(Qt::TabFocus);
    SpeedButton1->setIcon(UndoButtonIcon());
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setGeometry(224, 250, 22, 22);
    SpeedButton1->setAccessibleName(QCoreApplication::translate("StatusPanel", "Undo"));
    SpeedButton1->setEnabled(false);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
}

void TForm1::PlaceStatusTexts() {
    // The English texts fit the places they were laid out in; longer ones
    // push the score along and, where the style's name would run past the
    // panel's end, end the name there.
    if (GameLanguage().isEmpty())
        return;
    constexpr int Gap = 4;
    Label3->move(std::max(54, Label1->x() + Label1->width() + Gap), Label3->y());
    const int end = Panel3->contentsRect().right() - 1;
    Label4->move(std::min(138, end - Label4->width()), Label4->y());
}
