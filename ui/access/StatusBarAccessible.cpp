#include "StatusBarAccessible.h"

#include <QWindow>

#include "BoardTableAccessible.h"
#include "BoardView.h"

// The board's latest news. It shows from the first sentence on; every new
// sentence is a name change and a fresh showing, as notifications are spoken
// when they appear.
class BoardNoticeAccessible final : public QAccessibleInterface {
public:
    explicit BoardNoticeAccessible(StatusBarAccessible* bar) : bar_(bar) {}

    bool isValid() const override { return bar_->view() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return bar_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const BoardView* view = bar_->view();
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
    StatusBarAccessible* bar_;
};

StatusBarAccessible::StatusBarAccessible(QWidget* panel, BoardView* view)
    : QAccessibleWidget(panel, QAccessible::StatusBar), view_(view) {
    notice_ = new BoardNoticeAccessible(this);
    QAccessible::registerAccessibleInterface(notice_);
}

StatusBarAccessible::~StatusBarAccessible() {
    view_ = nullptr;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notice_));
}

// The bar's name says the score and the style; the labels that show them
// are no children of its own, or a screen reader reading the bar would say
// each of them again after it. Its one child is the board's news.
int StatusBarAccessible::childCount() const {
    return 1;
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    return index == 0 ? notice_ : nullptr;
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child == notice_ ? 0 : -1;
}

void StatusBarAccessible::Announced() {
    SendAccessibleEvent(notice_, QAccessible::NameChanged);
    SendAccessibleEvent(notice_, QAccessible::ObjectShow);
}
