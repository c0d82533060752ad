// Figures laid out as a table of labels (each row opens with its name, a
// heading stands over each column of figures) that a screen reader player
// can move through cell by cell with the arrow keys, hearing a whole row as
// it comes to it and a figure with its heading along a row. It draws nothing of its own: the labels
// show as before. It takes the keys only while a screen reader is active, so that a sighted
// player's Tab goes where it always went.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;

class FiguresTable : public QWidget {
    Q_OBJECT

public:
    // Takes the labels in as its own, where they stand on `window`:
    // cells[row][column], and the heading of each column (null over a
    // column without one).
    FiguresTable(QWidget* window, QList<QLabel*> headings, QList<QList<QLabel*>> cells);

    int rows() const { return static_cast<int>(cells_.size()); }
    int columns() const { return static_cast<int>(headings_.size()); }
    QLabel* CellAt(int row, int column) const { return cells_[row][column]; }
    QLabel* Heading(int column) const { return headings_[column]; }

    // The cell the arrow keys stand on, counting from 0.
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }

    // Takes the keys when a screen reader is active, on the first figure.
    void TakeKeysIfRead();

signals:
    void currentMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QList<QLabel*> headings_;
    QList<QList<QLabel*>> cells_;
    int row_ = 0;
    int column_ = 0;
};
