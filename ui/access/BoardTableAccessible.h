// The cells in play as an accessible table: 11 columns by RowsInPlay rows,
// row-major, each cell named by its colour ("Blue" ... "Empty") and
// selected while highlighted. Each cell holds its ball, which takes the
// focus where the keyboard cursor stands and says the column and row.
#pragma once

#include "ReadOnlyTable.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <array>

#include "BoardView.h"
#include "GameState.h"

class BoardCellAccessible;
class BoardBallAccessible;

// Tells the screen reader of a change of `iface` (nothing when it is null).
void SendAccessibleEvent(QAccessibleInterface* iface, QAccessible::Event type);

class BoardTableAccessible final : public QAccessibleInterface, public ReadOnlyTableInterface {
public:
    // The table of the view's cells, a child of `parent`.
    BoardTableAccessible(QAccessibleInterface* parent, BoardView* view);
    ~BoardTableAccessible() override;

    // The cell interface of (column, row), 1-based, made on first use.
    BoardCellAccessible* Cell(int column, int row) const;
    // The ball of the cell that holds the accessible focus while the board
    // has the keys: the keyboard cursor's, or where it will show.
    BoardBallAccessible* FocusBall() const;
    // Reports the cells whose colour or highlight changed since the last
    // look, and a change in the number of rows.
    void StateChanged();
    // The view is going away: nothing may read it from now on.
    void Detach() { view_ = nullptr; }
    BoardView* view() const { return view_; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

private:
    struct Seen {
        int32_t colour = 0;
        bool marked = false;
    };
    using SeenCells =
        std::array<std::array<Seen, fizzlebead::FullRows + 1>, fizzlebead::Columns + 1>;
    SeenCells Look() const;

    QAccessibleInterface* parent_;
    QPointer<BoardView> view_;
    mutable std::array<BoardCellAccessible*, fizzlebead::Columns * fizzlebead::FullRows> cells_{};
    SeenCells seen_{};
    int seenRows_ = 0;
};

class BoardCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(BoardTableAccessible* table, int column, int row);

    ~BoardCellAccessible() override;

    int column() const { return column_; }
    int row() const { return row_; }
    BoardView* view() const;
    BoardBallAccessible* ball() const { return ball_; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface, indexes counting from 0
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTableAccessible* table_;
    int column_;
    int row_;
    BoardBallAccessible* ball_ = nullptr;
};
