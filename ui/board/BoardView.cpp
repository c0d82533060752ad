#include "BoardView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "BoardAccessible.h"
#include "BoardCursor.h"
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "CursorFrame.h"
#include "Pictures.h"
#include "ReleaseReach.h"

using namespace fizzlebead;

BoardView::BoardView(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The board takes the keys, so that a screen reader follows the cursor.
    setFocusPolicy(Qt::StrongFocus);
    InstallBoardAccessibility();
}

BoardView::~BoardView() {
    // The game state may already be gone: nothing may read it from here on.
    if (accessible_)
        accessible_->Detach();
}

void BoardView::StateChanged() {
    // A new game of another style may have fewer rows.
    if (cursor_)
        cursor_ = CursorStart(state_, cursor_);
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
    } else {
        DrawBoard(painter, state_);
    }
    if (cursor_)
        DrawCursorFrame(painter, cursor_->column, cursor_->row);
}

namespace {

QPoint ClientPoint(const QMouseEvent& event) {
    return QPoint(static_cast<int>(std::floor(event.position().x())),
                  static_cast<int>(std::floor(event.position().y())));
}

} // namespace

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint point = ClientPoint(*event);
        leftPressedOverBoard_ = Contains(BoardFrame, point.x(), point.y());
    }
    QWidget::mousePressEvent(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = ClientPoint(*event);
    const bool left = event->button() == Qt::LeftButton;
    const bool counts = ReleaseActsOnBoard(point.x(), point.y(), left && leftPressedOverBoard_);
    if (left)
        leftPressedOverBoard_ = false;
    if (!counts)
        return;
    // A release over the board hides the cursor until the next arrow key.
    const Cell cell = CellAtPoint(point.x(), point.y());
    if (InPlay(state_, cell.column, cell.row))
        remembered_ = cell;
    if (cursor_) {
        cursor_.reset();
        update();
    }
    if (onRelease)
        onRelease(point.x(), point.y());
}

namespace {

std::optional<CursorMove> MoveFor(int key) {
    switch (key) {
    case Qt::Key_Left:
        return CursorMove::Left;
    case Qt::Key_Right:
        return CursorMove::Right;
    case Qt::Key_Up:
        return CursorMove::Up;
    case Qt::Key_Down:
        return CursorMove::Down;
    case Qt::Key_Home:
        return CursorMove::RowStart;
    case Qt::Key_End:
        return CursorMove::RowEnd;
    default:
        return std::nullopt;
    }
}

} // namespace

void BoardView::keyPressEvent(QKeyEvent* event) {
    const std::optional<CursorMove> move = MoveFor(event->key());
    const bool act = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                     event->key() == Qt::Key_Enter;
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((!move && !act) || !plain || (takesKeys && !takesKeys())) {
        QWidget::keyPressEvent(event); // Esc and the rest go on to the window
        return;
    }
    // Holding Space or Enter down acts once, as one release does.
    if (act && event->isAutoRepeat())
        return;
    if (!cursor_ || move) {
        cursor_ = cursor_ ? MoveCursor(state_, *cursor_, *move) : CursorStart(state_, remembered_);
        remembered_ = cursor_;
        update();
        if (accessible_)
            accessible_->CursorMoved();
        return;
    }
    if (onCellKey)
        onCellKey(*cursor_);
}

void BoardView::ShowCursorAt(Cell cell) {
    cursor_ = CursorStart(state_, cell);
    remembered_ = cursor_;
    update();
    if (accessible_)
        accessible_->CursorMoved();
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The screen reader hears the cursor's cell, not just the board.
    if (accessible_)
        accessible_->CursorMoved();
}
