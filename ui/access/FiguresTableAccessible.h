// A table of figures as a screen reader reads it: a table of its rows and
// columns whose cells are the labels, each figure with its column's heading
// as header, the cell under the arrow keys holding the focus. The labels are read only as the
// table's cells and headers, not one after the other as the window opens.
#pragma once

#include "ReadOnlyTable.h"

#include <QAccessibleWidget>
#include <vector>

#include "FiguresTable.h"

class FiguresCellAccessible;

class FiguresTableAccessible final : public QAccessibleWidget, public ReadOnlyTableInterface {
public:
    explicit FiguresTableAccessible(FiguresTable* table);
    ~FiguresTableAccessible() override;

    FiguresTable* table() const { return static_cast<FiguresTable*>(widget()); }
    FiguresCellAccessible* Cell(int row, int column) const;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override { return table()->columns(); }
    int rowCount() const override { return table()->rows(); }

private:
    void CurrentMoved();

    mutable std::vector<FiguresCellAccessible*> cells_;
    QMetaObject::Connection moved_;
};

class FiguresCellAccessible final : public QAccessibleInterface,
                                    public QAccessibleTableCellInterface {
public:
    FiguresCellAccessible(FiguresTableAccessible* table, int row, int column);

    bool isValid() const override { return table_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    FiguresTableAccessible* table_;
    int row_;
    int column_;
};

// Hands tables of figures to Qt's accessibility; done once, at start-up.
void InstallFiguresTableAccessibility();
