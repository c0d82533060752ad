// The View menu's commands: the zoom of the whole game and the shapes on the
// balls.
#include <QTimer>

#include "BoardView.h"
#include "MainWindow.h"
#include "ViewChoices.h"
#include "Zoom.h"

using namespace fizzlebead;

// The zoom shown is the player's choice where it fits the screen, and the
// largest that fits where it does not; the choice stays in the saved game
// until the player makes another.
void MainWindow::ShowViewChoices() {
    // Where the windows' scale cannot change, the zoom is not offered.
    zoomInAction_->setEnabled(ZoomInFits());
    zoomOutAction_->setEnabled(ZoomAvailable() && AppliedZoom() > SmallestZoom);
    normalSizeAction_->setEnabled(ZoomAvailable());
    shapesAction_->setChecked(ShowsShapes(State()));
}

bool MainWindow::ZoomInFits() const {
    return ZoomAvailable() && AppliedZoom() < LargestZoom && ZoomFits(this, AppliedZoom() + 1);
}

void MainWindow::ZoomTo(int factor) {
    session_.SetZoom(factor);
    // The windows are made anew at the new size once the menu or the key
    // that asked for it is done with them.
    QTimer::singleShot(0, this, [this, factor] {
        ApplyZoom(factor);
        // A zoom the windows did not follow is not kept either.
        if (!ZoomAvailable())
            session_.SetZoom(AppliedZoom());
        ShowViewChoices();
    });
}

void MainWindow::ZoomInChosen() {
    if (CommandsAllowed() && ZoomInFits())
        ZoomTo(AppliedZoom() + 1);
}

void MainWindow::ZoomOutChosen() {
    if (CommandsAllowed() && ZoomAvailable() && AppliedZoom() > SmallestZoom)
        ZoomTo(AppliedZoom() - 1);
}

void MainWindow::NormalSizeChosen() {
    if (CommandsAllowed() && ZoomAvailable())
        ZoomTo(SmallestZoom);
}

void MainWindow::ShapesOnBallsChosen() {
    if (CommandsAllowed()) {
        session_.SetShapes(!ShowsShapes(State()));
        board_->update();
    }
    ShowViewChoices();
}
