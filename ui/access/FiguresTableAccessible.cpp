/*
 * Presents a FiguresTable as an accessible table with one cell for each label, and reports the
 * current cell as focused when the widget says it has moved. Cells are made on first use, kept row
 * by row in an array, and deleted through Qt's registry together with the table. The factory has
 * to be installed before Qt first asks for such a widget's interface, because Qt keeps the
 * interface it gets.
 */
#include "FiguresTableAccessible.h"

#include <QLabel>

#include "BoardTableAccessible.h"

FiguresTableAccessible::FiguresTableAccessible(FiguresTable* table)
    : QAccessibleWidget(table, QAccessible::Table) {
    // Sized once: the widget's rows and columns do not change after its construction.
    cells_.resize(static_cast<size_t>(table->rows() * table->columns()), nullptr);
    moved_ =
        QObject::connect(table, &FiguresTable::currentMoved, table, [this] { CurrentMoved(); });
}

FiguresTableAccessible::~FiguresTableAccessible() {
    // The connection is tied to the widget, while its lambda holds this interface. Should the
    // interface go first, a later move would call into a deleted object.
    QObject::disconnect(moved_);
    for (FiguresCellAccessible* cell : cells_)
        if (cell)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

FiguresCellAccessible* FiguresTableAccessible::Cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Row-major, counting from 0: with 4 columns, row 2 and column 1 give slot 2 * 4 + 1 = 9.
    FiguresCellAccessible*& cell = cells_[static_cast<size_t>(row * columnCount() + column)];
    if (!cell) {
        cell = new FiguresCellAccessible(const_cast<FiguresTableAccessible*>(this), row, column);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

void FiguresTableAccessible::CurrentMoved() {
    // Without the keys a move is not reported, as it would draw the screen reader away from the
    // real focus.
    if (table()->hasFocus())
        SendAccessibleEvent(Cell(table()->currentRow(), table()->currentColumn()),
                            QAccessible::Focus);
}

int FiguresTableAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* FiguresTableAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // The reverse of the slot formula: with 4 columns, index 9 gives row 2 and column 1. A table
    // without columns has no children, so the check above also keeps the division from meeting
    // zero.
    return Cell(index / columnCount(), index % columnCount());
}

int FiguresTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only cells already made can match; the search makes none.
    for (int index = 0; index < childCount(); ++index)
        if (cells_[static_cast<size_t>(index)] == child)
            return index;
    return -1;
}

QAccessibleInterface* FiguresTableAccessible::childAt(int x, int y) const {
    // Tries the labels' own screen rectangles in turn, so a point in a gap between them finds no
    // cell. Cells not made before are made on the way.
    for (int index = 0; index < childCount(); ++index)
        if (child(index)->rect().contains(x, y))
            return child(index);
    return nullptr;
}

QAccessibleInterface* FiguresTableAccessible::focusChild() const {
    if (!table()->hasFocus())
        return nullptr;
    return Cell(table()->currentRow(), table()->currentColumn());
}

QAccessible::State FiguresTableAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void* FiguresTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the table only through this answer; the base class answers for the other types.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* FiguresTableAccessible::cellAt(int row, int column) const {
    return Cell(row, column);
}

QString FiguresTableAccessible::columnDescription(int column) const {
    const QLabel* heading =
        column >= 0 && column < columnCount() ? table()->Heading(column) : nullptr;
    // A column may have no heading, and then its description is empty.
    return heading ? heading->text() : QString();
}

// A row's name is its first cell.
QString FiguresTableAccessible::rowDescription(int) const {
    return {};
}

// ------------------------------------------------------------------- cells

FiguresCellAccessible::FiguresCellAccessible(FiguresTableAccessible* table, int row, int column)
    : table_(table), row_(row), column_(column) {}

QString FiguresCellAccessible::text(QAccessible::Text t) const {
    if (!isValid() || t != QAccessible::Name)
        return {};
    // Read from the label each time, so a changed figure needs no update here.
    return table_->table()->CellAt(row_, column_)->text();
}

QRect FiguresCellAccessible::rect() const {
    if (!isValid())
        return {};
    const QLabel* figure = table_->table()->CellAt(row_, column_);
    // The label's own corner is mapped to the screen, so the result holds wherever the window
    // stands.
    return QRect(figure->mapToGlobal(QPoint(0, 0)), figure->size());
}

QAccessible::State FiguresCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const FiguresTable* table = table_->table();
    state.readOnly = true;
    // Follows the widget, which accepts the keys only if a screen reader was listening at the last
    // TakeKeysIfRead.
    state.focusable = table->focusPolicy() != Qt::NoFocus;
    state.focused =
        table->hasFocus() && table->currentRow() == row_ && table->currentColumn() == column_;
    state.invisible = !table->isVisible();
    return state;
}

void* FiguresCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

QList<QAccessibleInterface*> FiguresCellAccessible::columnHeaderCells() const {
    if (QLabel* heading = table_->table()->Heading(column_))
        return {QAccessible::queryAccessibleInterface(heading)};
    return {};
}

void InstallFiguresTableAccessibility() {
    // A local static is initialised once, so calling this again adds no second factory.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* table = qobject_cast<FiguresTable*>(object))
                return new FiguresTableAccessible(table);
            // Null leaves other objects to the remaining factories.
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
