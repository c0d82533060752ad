/*
 * Presents the board's cells as an accessible table whose cell interfaces are made on demand, kept
 * in a row-major array and registered with Qt. Table, cell and ball reach the game state through
 * the table's guarded view pointer, so all of them turn invalid once the view is gone. A state
 * change is compared with the colours and marks seen last, and the differences go out as events.
 * The table deletes its cells and each cell its ball, both through Qt's registry.
 */
#include "BoardTableAccessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "Announcements.h"
#include "BoardBallAccessible.h"
#include "BoardGeometry.h"
#include "BoardView.h"

using namespace fizzlebead;

namespace {

// The picture of a cell on the screen.
QRect CellRect(const QWidget* view, int column, int row) {
    // Qt's accessibility works in screen coordinates, so the cell's corner in the view is mapped
    // to global ones.
    return QRect(view->mapToGlobal(QPoint(CellLeft(column), CellTop(row))),
                 QSize(CellSize, CellSize));
}

QWindow* WindowOf(const QWidget* view) {
    // A top-level widget has no window handle until its native window exists, so the result can be
    // null even with a view.
    return view ? view->window()->windowHandle() : nullptr;
}

} // namespace

void SendAccessibleEvent(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface)
        return;
    // The event is built from the interface, since the board's table, cells and balls have no
    // QObject to stand for them.
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// ------------------------------------------------------------------- table

BoardTableAccessible::BoardTableAccessible(QAccessibleInterface* parent, BoardView* viewed)
    : parent_(parent), view_(viewed) {
    if (const BoardView* board = view()) {
        // The first look is the baseline: StateChanged reports only what differs from the board as
        // it stood here.
        seen_ = Look();
        seenRows_ = board->State().position.rowsInPlay;
    }
}

BoardTableAccessible::~BoardTableAccessible() {
    for (BoardCellAccessible* cell : cells_)
        if (cell)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

bool BoardTableAccessible::isValid() const {
    return view() != nullptr;
}

QObject* BoardTableAccessible::object() const {
    return nullptr;
}

QWindow* BoardTableAccessible::window() const {
    return WindowOf(view());
}

BoardCellAccessible* BoardTableAccessible::Cell(int column, int row) const {
    const BoardView* board = view();
    if (!board || column < 1 || column > Columns || row < 1 ||
        row > board->State().position.rowsInPlay)
        return nullptr;
    // Row-major slot from 1-based numbers: column 4, row 5 gives (5 - 1) * 11 + (4 - 1) = 47. The
    // array holds FullRows rows, so rowsInPlay must not exceed that. A cell whose row leaves play
    // keeps its slot and serves again if the row returns.
    BoardCellAccessible*& cell = cells_[(row - 1) * Columns + (column - 1)];
    if (!cell) {
        // Qt's accessors are const while a cell keeps a plain pointer to its table, hence the cast
        // here and the mutable array.
        cell = new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), column, row);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

BoardBallAccessible* BoardTableAccessible::FocusBall() const {
    const BoardView* board = view();
    if (!board)
        return nullptr;
    // Spelled with its namespace, because inside this class Cell alone names the method.
    const fizzlebead::Cell focus = board->FocusCell();
    BoardCellAccessible* cell = Cell(focus.column, focus.row);
    return cell ? cell->ball() : nullptr;
}

QAccessibleInterface* BoardTableAccessible::focusChild() const {
    const BoardView* board = view();
    return board && board->hasFocus() ? FocusBall() : nullptr;
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const {
    const BoardView* board = view();
    if (!board)
        return nullptr;
    // The cell a mouse release at that point would act on.
    const QPoint local = board->mapFromGlobal(QPoint(x, y));
    const fizzlebead::Cell cell = CellAtPoint(local.x(), local.y());
    // The range check in Cell turns a place outside the rows in play into null.
    return Cell(cell.column, cell.row);
}

QAccessibleInterface* BoardTableAccessible::parent() const {
    return parent_;
}

QAccessibleInterface* BoardTableAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // The reverse of the slot formula: index 47 gives column 47 % 11 + 1 = 4 and row 47 / 11 + 1 =
    // 5.
    return Cell(index % Columns + 1, index / Columns + 1);
}

int BoardTableAccessible::childCount() const {
    return columnCount() * rowCount();
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Looks at the slots directly, so that a search makes no cells. A cell whose row has left play
    // lies past childCount and is not found.
    for (int index = 0; index < childCount(); ++index)
        if (cells_[index] == child)
            return index;
    return -1;
}

// Unnamed and without headers, the table is only a layout to a screen
// reader: as the cursor moves it says neither the table nor a row or column
// number of its own, and coming back to the board says the ball alone. The
// board's name is on the widget that holds the table.
QString BoardTableAccessible::text(QAccessible::Text) const {
    return {};
}

QRect BoardTableAccessible::rect() const {
    const BoardView* board = view();
    if (!board)
        return {};
    return QRect(CellRect(board, 1, 1).topLeft(),
                 QSize(Columns * CellSize, board->State().position.rowsInPlay * CellSize));
}

QAccessible::Role BoardTableAccessible::role() const {
    return QAccessible::Table;
}

QAccessible::State BoardTableAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // Several cells can be highlighted at the same time.
    state.multiSelectable = true;
    state.invisible = !view() || !view()->isVisible();
    return state;
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to a bare pointer: the table interface is a second base
    // and has its own address within the object.
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

QAccessibleInterface* BoardTableAccessible::cellAt(int row, int column) const {
    // Qt passes the row first and counts from 0; Cell takes the column first and counts from 1.
    return Cell(column + 1, row + 1);
}

QList<QAccessibleInterface*> BoardTableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const BoardView* board = view();
    if (!board)
        return cells;
    for (int row = 1; row <= board->State().position.rowsInPlay; ++row)
        for (int column = 1; column <= Columns; ++column)
            if (MarkedAt(board->State(), column, row))
                cells << Cell(column, row);
    return cells;
}

int BoardTableAccessible::selectedCellCount() const {
    // Counting builds the whole list, and with it the interface of each highlighted cell not made
    // before.
    return static_cast<int>(selectedCells().size());
}

// The rows and columns have no header of their own: the ball under the
// cursor says its column and row, and a header would say them again.
QString BoardTableAccessible::columnDescription(int) const {
    return {};
}

QString BoardTableAccessible::rowDescription(int) const {
    return {};
}

int BoardTableAccessible::columnCount() const {
    return view() ? Columns : 0;
}

int BoardTableAccessible::rowCount() const {
    return view() ? view()->State().position.rowsInPlay : 0;
}

BoardTableAccessible::SeenCells BoardTableAccessible::Look() const {
    // Indexes are 1-based, so row and column 0 stay unused. Rows out of play keep colour 0 and no
    // mark, and a row that comes into play is later compared with those values. The view must
    // exist; both callers check it first.
    SeenCells cells{};
    const GameState& state = view()->State();
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            cells[column][row] = Seen{CellAt(state, column, row), MarkedAt(state, column, row)};
    return cells;
}

void BoardTableAccessible::StateChanged() {
    if (!view())
        return;
    // The old look is copied before the new one replaces it, and the new one is stored before any
    // event goes out.
    const SeenCells before = seen_;
    const int rowsBefore = seenRows_;
    seen_ = Look();
    seenRows_ = view()->State().position.rowsInPlay;
    // Children come and go with the rows, so the new order is told before news of single cells.
    // Cells of rows that left play get no event of their own.
    if (seenRows_ != rowsBefore)
        SendAccessibleEvent(this, QAccessible::ObjectReorder);
    for (int row = 1; row <= seenRows_; ++row)
        for (int column = 1; column <= Columns; ++column) {
            const Seen& was = before[column][row];
            const Seen& now = seen_[column][row];
            // Names are compared, not numbers: two colour values with the same name sound alike
            // and need no news.
            if (ColourName(was.colour) != ColourName(now.colour))
                SendAccessibleEvent(Cell(column, row), QAccessible::NameChanged);
            if (was.marked != now.marked)
                SendAccessibleEvent(Cell(column, row), now.marked ? QAccessible::SelectionAdd
                                                                  : QAccessible::SelectionRemove);
        }
}

// -------------------------------------------------------------------- cell

BoardCellAccessible::BoardCellAccessible(BoardTableAccessible* table, int column, int row)
    : table_(table), column_(column), row_(row) {
    // The ball is made together with its cell, so ball() is never null while the cell lives.
    ball_ = new BoardBallAccessible(this);
    QAccessible::registerAccessibleInterface(ball_);
}

BoardCellAccessible::~BoardCellAccessible() {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(ball_));
}

BoardView* BoardCellAccessible::view() const {
    return table_->view();
}

QAccessibleInterface* BoardCellAccessible::child(int index) const {
    return index == 0 ? ball_ : nullptr;
}

int BoardCellAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child == ball_ ? 0 : -1;
}

bool BoardCellAccessible::isValid() const {
    const BoardView* board = table_->view();
    // The column was checked when the cell was made and cannot fall out of range; only the number
    // of rows changes.
    return board && row_ <= board->State().position.rowsInPlay;
}

QWindow* BoardCellAccessible::window() const {
    return table_->window();
}

QAccessibleInterface* BoardCellAccessible::parent() const {
    return table_;
}

QString BoardCellAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        // The cell gives its colour alone; the whole sentence with column and row is the ball's
        // name.
        return QString::fromStdString(ColourName(CellAt(table_->view()->State(), column_, row_)));
    default:
        return {};
    }
}

QRect BoardCellAccessible::rect() const {
    const BoardView* board = table_->view();
    return board ? CellRect(board, column_, row_) : QRect();
}

QAccessible::State BoardCellAccessible::state() const {
    QAccessible::State state;
    const BoardView* board = table_->view();
    // This also rules out a null board for the visibility check below.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    state.selectable = true;
    state.selected = isSelected();
    state.invisible = !board->isVisible();
    return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

bool BoardCellAccessible::isSelected() const {
    // Validity is tested first, since the state can be read only through a live view.
    return isValid() && MarkedAt(table_->view()->State(), column_, row_);
}

QAccessibleInterface* BoardCellAccessible::table() const {
    return table_;
}
