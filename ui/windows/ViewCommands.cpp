// The View menu's commands: the zoom of the whole game and the shapes on the
// balls.
#include <QTimer>

#include "BoardView.h"
#include "Unit1.h"
#include "ViewChoices.h"
#include "Zoom.h"

using namespace fizzlebead;

// The zoom shown is the player's choice where it fits the screen, and the
// largest that fits where it does not; the choice stays in the saved game
// until the player makes another.
void TForm1::ShowViewChoices() {
    // Where the windows' scale cannot change, the zoom is not offered.
    ZoomIn1->setEnabled(ZoomInFits());
    ZoomOut1->setEnabled(ZoomAvailable() && AppliedZoom() > SmallestZoom);
    NormalSize1->setEnabled(ZoomAvailable());
    ShapesOnBalls1->setChecked(ShowsShapes(driver_.State()));
}

bool TForm1::ZoomInFits() const {
    return ZoomAvailable() && AppliedZoom() < LargestZoom && ZoomFits(this, AppliedZoom() + 1);
}

void TForm1::ZoomTo(int factor) {
    driver_.SetZoom(factor);
    // The windows are made anew at the new size once the menu or the key
    // that asked for it is done with them.
    QTimer::singleShot(0, this, [this, factor] {
        ApplyZoom(factor);
        // A zoom the windows did not follow is not kept either.
        if (!ZoomAvailable())
            driver_.SetZoom(AppliedZoom());
        ShowViewChoices();
    });
}

void TForm1::ZoomIn1Click() {
    if (CommandsAllowed() && ZoomInFits())
        ZoomTo(AppliedZoom() + 1);
}

void TForm1::ZoomOut1Click() {
    if (CommandsAllowed() && ZoomAvailable() && AppliedZoom() > SmallestZoom)
        ZoomTo(AppliedZoom() - 1);
}

void TForm1::NormalSize1Click() {
    if (CommandsAllowed() && ZoomAvailable())
        ZoomTo(SmallestZoom);
}

void TForm1::ShapesOnBalls1Click() {
    if (CommandsAllowed()) {
        driver_.SetShapes(!ShowsShapes(driver_.State()));
        Board->update();
    }
    ShowViewChoices();
}
