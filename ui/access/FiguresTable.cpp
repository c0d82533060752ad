/*
 * Gathers existing labels into one widget without shifting them on the screen, and keeps a current
 * cell that the arrow, Home and End keys move. Each accepted move and each arrival of the focus
 * emits currentMoved, which the accessible table turns into focus news.
 */
#include "FiguresTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "ScreenReader.h"

FiguresTable::FiguresTable(QWidget* window, QList<QLabel*> headings, QList<QList<QLabel*>> cells)
    : QWidget(window), headings_(std::move(headings)), cells_(std::move(cells)) {
    setObjectName(QStringLiteral("figuresTable"));
    setFocusPolicy(Qt::NoFocus);
    QList<QLabel*> all;
    for (QLabel* heading : headings_)
        if (heading)
            all += heading;
    for (const QList<QLabel*>& row : cells_)
        all += row;
    QRect bounds;
    for (const QLabel* label : all)
        bounds |= label->geometry();
    setGeometry(bounds);
    for (QLabel* label : all) {
        // Places become relative to this widget: with bounds starting at (40, 100), a label at
        // (60, 130) goes to (20, 30).
        const QRect place = label->geometry().translated(-bounds.topLeft());
        label->setParent(this);
        label->setGeometry(place);
    }
    lower();
}

void FiguresTable::TakeKeysIfRead() {
    const bool read = fizzlebead::ScreenReaderListening();
    setFocusPolicy(read ? Qt::StrongFocus : Qt::NoFocus);
    if (read) {
        // The cell is reset before the focus arrives, so that the news names the first one.
        row_ = column_ = 0;
        setFocus(Qt::OtherFocusReason);
    }
}

void FiguresTable::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The screen reader hears the cell, not just the table: after the
    // window's own focus news.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires.
        if (hasFocus())
            emit currentMoved();
    });
}

void FiguresTable::keyPressEvent(QKeyEvent* event) {
    int row = row_, column = column_;
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = columns() - 1;
        break;
    default:
        // Other keys go on to the base class, which lets the window have them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        return; // at the edge the cell stays, as a table's does
    row_ = row;
    column_ = column;
    emit currentMoved();
}
