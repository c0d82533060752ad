#include "BoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "Pictures.h"

using namespace fizzlebead;

BoardView::BoardView(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BoardView::ShowBurst(const GameState& before, const std::vector<BurstPicture>& pictures) {
    burstBefore_ = &before;
    burstPictures_ = &pictures;
    repaint();
    burstBefore_ = nullptr;
    burstPictures_ = nullptr;
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (burstBefore_ && burstPictures_) {
        DrawBoard(painter, *burstBefore_);
        for (const BurstPicture& picture : *burstPictures_)
            painter.drawImage(CellLeft(picture.column), CellTop(picture.row),
                              Picture(picture.name));
        return;
    }
    DrawBoard(painter, state_);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (onRelease)
        onRelease(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}
