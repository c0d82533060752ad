// What a cell of the board holds, as the one child of the cell: the ball or
// the empty place, named the way a player hears it ("Yellow, highlighted,
// column 4, row 5"). It takes the accessible focus where the keyboard cursor
// stands. A screen reader reads a focused table cell with its whole row;
// the focus one level below the cell makes it read the one cell, while the
// cells above keep the board a table of rows and columns.
#pragma once

#include <QAccessibleInterface>

class BoardCellAccessible;

class BoardBallAccessible final : public QAccessibleInterface {
public:
    explicit BoardBallAccessible(BoardCellAccessible* cell) : cell_(cell) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    // A filler: a screen reader speaks its name and no role.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override;

private:
    BoardCellAccessible* cell_;
};
