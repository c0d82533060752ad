// The View menu's commands: the zoom of the whole game and the shapes on the
// balls.
#include <QTimer>

#include "BoardView.h"
#include "Unit1.h"
#include "ViewChoices.h"
#include "Zoom.h"

using namespace fizzlebead;

void TForm1::ShowViewChoices() {
    ZoomIn1->setEnabled(ZoomInFits());
    ZoomOut1->setEnabled(CanZoomOut(driver_.State()));
    ShapesOnBalls1->setChecked(ShowsShapes(driver_.State()));
}

bool TForm1::ZoomInFits() const {
    return CanZoomIn(driver_.State()) && ZoomFits(this, ZoomFactor(driver_.State()) + 1);
}

void TForm1::ZoomTo(int factor) {
    driver_.SetZoom(factor);
    ShowViewChoices();
    // The windows are made anew at the new size once the menu or the key
    // that asked for it is done with them.
    QTimer::singleShot(0, this, [this] {
        ApplyZoom(ZoomFactor(driver_.State()));
        ShowViewChoices();
    });
}

void TForm1::ZoomIn1Click() {
    if (CommandsAllowed() && ZoomInFits())
        ZoomTo(ZoomFactor(driver_.State()) + 1);
}

void TForm1::ZoomOut1Click() {
    if (CommandsAllowed() && CanZoomOut(driver_.State()))
        ZoomTo(ZoomFactor(driver_.State()) - 1);
}

void TForm1::NormalSize1Click() {
    if (CommandsAllowed())
        ZoomTo(SmallestZoom);
}

void TForm1::ShapesOnBalls1Click() {
    if (CommandsAllowed()) {
        driver_.SetShapes(!ShowsShapes(driver_.State()));
        Board->update();
    }
    ShowViewChoices();
}
