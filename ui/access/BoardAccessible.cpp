#include "BoardAccessible.h"

#include <QWindow>

#include "BoardTableAccessible.h"
#include "BoardView.h"

// The board's latest news for a screen reader. It shows from the first
// sentence on; every new sentence is a name change and a fresh showing, as
// notifications are spoken when they appear.
class BoardNoticeAccessible final : public QAccessibleInterface {
public:
    explicit BoardNoticeAccessible(BoardAccessible* client) : client_(client) {}

    bool isValid() const override { return client_->view() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return client_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return client_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const BoardView* view = client_->view();
        return view && t == QAccessible::Name ? view->Announcement() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = text(QAccessible::Name).isEmpty();
        return state;
    }

private:
    BoardAccessible* client_;
};

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Client), view_(view) {
    table_ = new BoardTableAccessible(this, view);
    QAccessible::registerAccessibleInterface(table_);
    notice_ = new BoardNoticeAccessible(this);
    QAccessible::registerAccessibleInterface(notice_);
    connections_ = {
        QObject::connect(view, &BoardView::stateChanged, view, [this] { StateChanged(); }),
        QObject::connect(view, &BoardView::announced, view, [this] { Announced(); }),
        QObject::connect(view, &BoardView::cursorMoved, view, [this] { CursorMoved(); }),
        QObject::connect(view, &BoardView::leaving, view, [this] { Detach(); }),
    };
}

BoardAccessible::~BoardAccessible() {
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    view_ = nullptr;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notice_));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table_));
}

void BoardAccessible::Detach() {
    view_ = nullptr;
    table_->Detach();
}

int BoardAccessible::childCount() const {
    return 2 + QAccessibleWidget::childCount();
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index == 0)
        return table_;
    if (index == 1)
        return notice_;
    return QAccessibleWidget::child(index - 2);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == table_)
        return 0;
    if (child == notice_)
        return 1;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + 2;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    // The table reaches as far as the mouse reaches a cell.
    if (table_->childAt(x, y))
        return table_;
    for (int index = 2; index < childCount(); ++index) {
        QAccessibleInterface* widget = child(index);
        if (widget && widget->rect().contains(x, y))
            return widget;
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    if (view_ && view_->hasFocus())
        if (QAccessibleInterface* cell = table_->CursorCell())
            return cell;
    return QAccessibleWidget::focusChild();
}

void BoardAccessible::StateChanged() {
    table_->StateChanged();
}

void BoardAccessible::Announced() {
    SendAccessibleEvent(notice_, QAccessible::NameChanged);
    SendAccessibleEvent(notice_, QAccessible::ObjectShow);
}

void BoardAccessible::CursorMoved() {
    if (!view_ || !view_->hasFocus())
        return;
    if (QAccessibleInterface* cell = table_->CursorCell())
        SendAccessibleEvent(cell, QAccessible::Focus);
}

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* view = qobject_cast<BoardView*>(object))
                return new BoardAccessible(view);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
