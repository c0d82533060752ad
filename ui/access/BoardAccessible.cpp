/*
 * Presents the board to assistive technology as a table of balls followed by the view's ordinary
 * child widgets. The table is child 0, which shifts the index of each widget up by one. Signals
 * from the view drive the updates, and once the view is leaving, Detach drops the pointer to it,
 * so code that uses the view tests that pointer first.
 */
#include "BoardAccessible.h"

#include <QCoreApplication>
#include <QWindow>

#include "BoardBallAccessible.h"
#include "BoardTableAccessible.h"
#include "BoardView.h"
#include "StatusBarAccessible.h"

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Client), view_(view) {
    table_ = new BoardTableAccessible(this, view);
    // Registration gives the table its id and hands it to Qt's cache, so the destructor deletes it
    // through that id and not with delete.
    QAccessible::registerAccessibleInterface(table_);
    connections_ = {
        QObject::connect(view, &BoardView::stateChanged, view, [this] { StateChanged(); }),
        QObject::connect(view, &BoardView::announced, view, [this] { Announced(); }),
        QObject::connect(view, &BoardView::cursorMoved, view, [this] { CursorMoved(); }),
        QObject::connect(view, &BoardView::leaving, view, [this] { Detach(); }),
    };
}

BoardAccessible::~BoardAccessible() {
    // The lambdas capture this object but have the view as their context, so without this they
    // could still be called after this object is gone.
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    view_ = nullptr;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table_));
}

void BoardAccessible::Detach() {
    view_ = nullptr;
    table_->Detach();
}

int BoardAccessible::childCount() const {
    return 1 + QAccessibleWidget::childCount();
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index == 0)
        return table_;
    return QAccessibleWidget::child(index - 1);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == table_)
        return 0;
    const int index = QAccessibleWidget::indexOfChild(child);
    // Not found must stay -1: adding one would give 0, the table's index.
    return index < 0 ? -1 : index + 1;
}

// Takes screen coordinates and answers with the direct child, so a hit on a cell gives the table
// and not the ball. The table is asked first and wins where a widget overlaps it.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    // The table reaches as far as the mouse reaches a cell.
    if (table_->childAt(x, y))
        return table_;
    for (int index = 1; index < childCount(); ++index) {
        QAccessibleInterface* widget = child(index);
        if (widget && widget->rect().contains(x, y))
            return widget;
    }
    return nullptr;
}

// Reports a ball as focused while the view itself has the keyboard focus; with no such ball, or
// with the focus elsewhere, the usual widget answer stands.
QAccessibleInterface* BoardAccessible::focusChild() const {
    if (view_ && view_->hasFocus())
        if (QAccessibleInterface* ball = table_->FocusBall())
            return ball;
    return QAccessibleWidget::focusChild();
}

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return QCoreApplication::translate("Board", "Board");
    return QAccessibleWidget::text(t);
}

void BoardAccessible::StateChanged() {
    table_->StateChanged();
}

void BoardAccessible::Announced() {
    if (!view_ || !view_->StatusBar())
        return;
    if (auto* bar = dynamic_cast<StatusBarAccessible*>(
            QAccessible::queryAccessibleInterface(view_->StatusBar())))
        bar->Announced();
}

// Silent unless the view has the focus, so a cursor move does not draw a screen reader away from
// the control in use.
void BoardAccessible::CursorMoved() {
    if (!view_ || !view_->hasFocus())
        return;
    if (QAccessibleInterface* ball = table_->FocusBall())
        SendAccessibleEvent(ball, QAccessible::Focus);
}

void InstallBoardAccessibility() {
    // The static's initialiser runs once, so creating further views does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* view = qobject_cast<BoardView*>(object))
                return new BoardAccessible(view);
            auto* widget = qobject_cast<QWidget*>(object);
            auto* board = widget ? qobject_cast<BoardView*>(widget->parentWidget()) : nullptr;
            // Only the view's own status bar gets the special interface; for other objects the
            // null below lets Qt go on to its other factories.
            if (board && board->StatusBar() == widget)
                return new StatusBarAccessible(widget, board);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
