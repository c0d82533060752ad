/*
 * Paints the board from a game state it only refers to, and passes on the mouse releases that
 * count as acting on it. State changes and announcements are forwarded to the accessible object
 * while there is one. A burst is painted by lending paintEvent two pointers for the length of one
 * repaint.
 */
#include "BoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "BoardAccessible.h"
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "Pictures.h"
#include "ReleaseReach.h"

using namespace fizzlebead;

// Keeps a reference to the state, not a copy, so the state must exist whenever the view paints.
BoardView::BoardView(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    InstallBoardAccessibility();
}

BoardView::~BoardView() {
    // The game state may already be gone: nothing may read it from here on.
    if (accessible_)
        accessible_->Detach();
}

void BoardView::StateChanged() {
    if (accessible_)
        accessible_->StateChanged();
}

void BoardView::Announce(const QString& sentence) {
    announcement_ = sentence;
    if (accessible_)
        accessible_->Announced();
}

void BoardView::ShowBurst(const GameState& before, const std::vector<BurstPicture>& pictures) {
    burstBefore_ = &before;
    burstPictures_ = &pictures;
    // Paints before it returns, which update() would not: by the time a deferred paint ran, the
    // pointers would be null again and the burst would never show. The caller's objects are needed
    // only during this call.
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
                              Picture(picture.name, PictureSetFor(*burstBefore_)));
        return;
    }
    DrawBoard(painter, state_);
}

namespace {

// Rounds down rather than toward zero: a release at -0.4 becomes -1, outside the client area,
// where a plain cast would make it 0, inside.
QPoint ClientPoint(const QMouseEvent& event) {
    return QPoint(static_cast<int>(std::floor(event.position().x())),
                  static_cast<int>(std::floor(event.position().y())));
}

} // namespace

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint point = ClientPoint(*event);
        // A left press off the board also clears a flag left over from an earlier press.
        leftPressedOverBoard_ = Contains(BoardFrame, point.x(), point.y());
    }
    QWidget::mousePressEvent(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = ClientPoint(*event);
    const bool left = event->button() == Qt::LeftButton;
    // Must be worked out before the flag is cleared below; buttons other than the left pass false
    // here.
    const bool counts = ReleaseActsOnBoard(point.x(), point.y(), left && leftPressedOverBoard_);
    if (left)
        leftPressedOverBoard_ = false;
    // Comes after the flag is cleared, so a press that arrives while the handler runs is not wiped
    // out. An unset handler is skipped, as calling an empty std::function throws.
    if (counts && onRelease)
        onRelease(point.x(), point.y());
}
