/*
 * Lets a screen reader read a drop-down list together with its current choice, which is offered
 * both as the value and as plain text without cursor or selection. Nothing is stored: each call
 * asks the combo box, so the answer follows the choice.
 */
#include "ChoiceListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "ReadThrough.h"

ChoiceListAccessible::ChoiceListAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
}

QComboBox* ChoiceListAccessible::list() const {
    return static_cast<QComboBox*>(widget());
}

// The one child is the list that drops down, as for any drop-down list.
int ChoiceListAccessible::childCount() const {
    return list()->view() ? 1 : 0;
}

QAccessibleInterface* ChoiceListAccessible::child(int index) const {
    return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view())
                                        : nullptr;
}

int ChoiceListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compared by the object behind it, as the child's interface comes from Qt and not from this
    // class.
    return child && child->object() == list()->view() ? 0 : -1;
}

QAccessible::State ChoiceListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view() && list()->view()->isVisible();
    // Exactly one of the two states is set, depending on whether the dropped-down list is showing.
    state.collapsed = !state.expanded;
    return state;
}

QString ChoiceListAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return list()->currentText();
    return QAccessibleWidget::text(t);
}

QStringList ChoiceListAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void ChoiceListAccessible::doAction(const QString& actionName) {
    // Both actions open the list; neither closes it.
    if (actionName == showMenuAction() || actionName == pressAction())
        list()->showPopup();
}

void* ChoiceListAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Without this branch Qt would not find the text interface; other types are left to the base
    // class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ChoiceListAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ChoiceListAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 1 to 4 of "Yellow" gives "ell".
    return list()->currentText().mid(startOffset, endOffset - startOffset);
}

int ChoiceListAccessible::characterCount() const {
    return static_cast<int>(list()->currentText().size());
}

QString ChoiceListAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ReadWithItsChoice(QComboBox& list) {
    ReadThrough<QComboBox, ChoiceListAccessible>(list);
}
