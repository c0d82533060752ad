#include "BoardView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "Announcements.h"
#include "BoardCursor.h"
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardReadings.h"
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
}

BoardView::~BoardView() {
    emit leaving();
}

void BoardView::StateChanged() {
    // A new game of another style may have fewer rows.
    if (cursor_)
        cursor_ = CursorStart(state_, cursor_);
    emit stateChanged();
}

Cell BoardView::FocusCell() const {
    return cursor_ ? *cursor_ : CursorStart(state_, remembered_);
}

void BoardView::Announce(const QString& sentence) {
    announcement_ = sentence;
    emit announced();
}

void BoardView::ShowBurst(const GameState& before, const std::vector<BurstPicture>& pictures) {
    burstBefore_ = &before;
    burstPictures_ = &pictures;
    repaint();
    burstBefore_ = nullptr;
    burstPictures_ = nullptr;
}

void BoardView::paintEvent(QPaintEvent*) {
    // At a zoom, or on a screen of more device pixels than pixels, the board
    // is drawn in the game's own pixels and then put on the screen whole,
    // each pixel blown up to a square: the zoomed board is exactly the
    // normal one made larger, outlines and the bubble included. At one
    // device pixel a pixel it is drawn straight on the screen, kept to the
    // same area.
    const QRect frame(BoardFrame.left, BoardFrame.top, BoardFrame.right - BoardFrame.left,
                      BoardFrame.bottom - BoardFrame.top);
    QPainter screen(this);
    screen.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPaintDevice* target = screen.paintEngine()->paintDevice();
    const bool blownUp = target && target->devicePixelRatio() != 1.0;
    QPainter painter;
    if (blownUp) {
        if (board_.size() != frame.size())
            board_ = QImage(frame.size(), QImage::Format_RGB32);
        painter.begin(&board_);
        painter.translate(-frame.topLeft());
    } else {
        board_ = QImage();
        screen.setClipRect(frame);
    }
    QPainter& board = blownUp ? painter : screen;
    board.setRenderHint(QPainter::Antialiasing, false);
    if (burstBefore_ && burstPictures_) {
        DrawBoard(board, *burstBefore_);
        for (const BurstPicture& picture : *burstPictures_)
            board.drawImage(CellLeft(picture.column), CellTop(picture.row),
                            Picture(picture.name, PictureSetFor(*burstBefore_)));
    } else {
        DrawBoard(board, state_);
    }
    if (cursor_)
        DrawCursorFrame(board, cursor_->column, cursor_->row);
    if (blownUp) {
        painter.end();
        screen.drawImage(frame.topLeft(), board_);
    }
}

namespace {

// The board pixel under the event. At a zoom the window's own position of
// the event keeps the fraction of a board pixel that the widget's may have
// rounded to the nearest one; every screen pixel of a board pixel's square
// counts as that board pixel. The widget lies a whole number of board pixels
// into the window: at twice the size the two positions differ by that and a
// half, and rounding the difference would move on to the pixel beside. An
// event made for the widget alone (as tests make them) has no window
// position of its own.
QPoint ClientPoint(const QWidget& view, const QMouseEvent& event) {
    const QPointF scene = event.scenePosition();
    const QPointF apart = scene - event.position();
    const QPointF place(view.mapTo(view.window(), QPoint(0, 0)));
    const QPointF off = apart - place;
    const QPointF offset = std::abs(off.x()) < 1.0 && std::abs(off.y()) < 1.0
                               ? place
                               : QPointF(qRound(apart.x()), qRound(apart.y()));
    const QPointF exact = scene - offset;
    return QPoint(static_cast<int>(std::floor(exact.x())), static_cast<int>(std::floor(exact.y())));
}

} // namespace

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint point = ClientPoint(*this, *event);
        leftPressedOverBoard_ = Contains(BoardFrame, point.x(), point.y());
    }
    QWidget::mousePressEvent(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = ClientPoint(*this, *event);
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
    // The keypad's Enter is a screen reader's own key: it never acts here.
    const bool act = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                               Qt::MetaModifier | Qt::KeypadModifier));
    if ((!move && !act) || !plain || (takesKeys && !takesKeys())) {
        if (plain && !(event->modifiers() & Qt::ShiftModifier) && (!takesKeys || takesKeys()) &&
            ReadingKey(event->key()))
            return;
        QWidget::keyPressEvent(event); // Esc and the rest go on to the window
        return;
    }
    // Holding Space or Enter down acts once, as one release does.
    if (act && event->isAutoRepeat())
        return;
    if (!cursor_ || move) {
        // A screen reader is already on the cell where the cursor shows: the
        // first arrow moves from there, so that it is heard.
        const bool heard = QAccessible::isActive();
        const Cell from = FocusCell();
        const bool moves = move && (cursor_ || heard);
        const Cell next = moves ? MoveCursor(state_, from, *move) : from;
        const bool stays = moves && next.column == from.column && next.row == from.row;
        cursor_ = next;
        remembered_ = cursor_;
        update();
        if (stays)
            Announce(
                QString::fromStdString(OutcomeSentence(state_, state_, Outcome{Happening::Edge})));
        else
            emit cursorMoved();
        return;
    }
    if (onCellKey)
        onCellKey(*cursor_);
}

bool BoardView::ReadingKey(int key) {
    const Cell at = FocusCell();
    std::string sentence;
    std::optional<CursorJump> jump;
    switch (key) {
    case Qt::Key_R:
        sentence = RowReading(state_, at.row);
        break;
    case Qt::Key_C:
        sentence = ColumnReading(state_, at.column);
        break;
    case Qt::Key_B:
        sentence = BestBlocksReading(state_);
        break;
    case Qt::Key_L:
        sentence = LeftReading(state_);
        break;
    case Qt::Key_N:
        jump = NextBestBlock(state_, at);
        break;
    case Qt::Key_K:
        jump = NextBlock(state_, at);
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        // 1 blue, 2 magenta, 3 green, 4 red, 5 yellow, as the Manual lists them.
        jump = NextBall(state_, at, BlueBall + (key - Qt::Key_1));
        break;
    default:
        return false;
    }
    if (jump) {
        // A jump with a sentence of its own moves the cursor quietly.
        if (jump->to)
            ShowCursorAt(*jump->to, jump->sentence.empty());
        sentence = jump->sentence;
    }
    if (!sentence.empty())
        Announce(QString::fromStdString(sentence));
    return true;
}

void BoardView::ShowCursorAt(Cell cell, bool heard) {
    cursor_ = CursorStart(state_, cell);
    remembered_ = cursor_;
    update();
    if (heard)
        emit cursorMoved();
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The screen reader hears the cursor's cell, not just the board: after
    // the window's own focus news.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            emit cursorMoved();
    });
}
