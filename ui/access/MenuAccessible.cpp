/*
 * Presents menus and their items to Qt's accessibility, one interface per QMenu and one per
 * QAction. The factory installed at the end decides which class answers for an object, and the
 * methods reach their relatives through queryAccessibleInterface, which comes back to that
 * factory. A menu's children are its actions, and an item's one possible child is its submenu.
 * Items hold their menu and action in guarded pointers that turn null when either is destroyed, so
 * their methods check these before use.
 */
#include "MenuAccessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace {

// The caption as shown: an ampersand marks the access key, two show one.
QString ShownCaption(const QString& caption) {
    // "Save && &Quit" reads "Save & Quit": each ampersand is skipped and the character after it
    // taken as it is, even a second ampersand. One at the very end has nothing to mark and is
    // kept.
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

// The access key's letter, or nothing.
QString AccessKey(const QString& caption) {
    // In "Save && &Quit" the doubled ampersand is stepped over as a pair, or its second half would
    // be taken for a mark; the next one gives "Q".
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&')
            continue;
        if (caption[at + 1] != u'&')
            return QString(caption[at + 1]).toUpper();
        ++at;
    }
    return {};
}

} // namespace

MenuAccessible::MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* MenuAccessible::menu() const {
    return static_cast<QMenu*>(widget());
}

QAccessibleInterface* MenuAccessible::parent() const {
    // A menu of the menu bar belongs to its title there.
    QAction* title = menu()->menuAction();
    for (QObject* shownIn : title->associatedObjects()) {
        auto* bar = qobject_cast<QMenuBar*>(shownIn);
        // The title's place among the bar's actions serves as the child index in the bar's
        // interface. Other holders of the title give -1 and are passed over; a submenu found in no
        // bar falls through to the widget's own parent.
        const qsizetype index = bar ? bar->actions().indexOf(title) : -1;
        if (index >= 0)
            if (QAccessibleInterface* barItself = QAccessible::queryAccessibleInterface(bar))
                return barItself->child(static_cast<int>(index));
    }
    return QAccessibleWidget::parent();
}

int MenuAccessible::childCount() const {
    // Separators and hidden actions count too, so child() and indexOfChild() share the indexes of
    // actions().
    return static_cast<int>(menu()->actions().size());
}

QAccessibleInterface* MenuAccessible::child(int index) const {
    const QList<QAction*> items = menu()->actions();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index])
                                              : nullptr;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // An item's object() is its action, which is what the list is searched for; a child from
    // elsewhere gives -1.
    return child ? static_cast<int>(menu()->actions().indexOf(child->object())) : -1;
}

QAccessibleInterface* MenuAccessible::childAt(int x, int y) const {
    QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return item && !item->isSeparator() ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QString MenuAccessible::text(QAccessible::Text t) const {
    const QString own = QAccessibleWidget::text(t);
    return own.isEmpty() && t == QAccessible::Name ? menu()->windowTitle() : own;
}

MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

bool MenuItemAccessible::isValid() const {
    return menu_ && action_;
}

QObject* MenuItemAccessible::object() const {
    return action_;
}

QWindow* MenuItemAccessible::window() const {
    if (!menu_)
        return nullptr;
    // A menu that has no native window yet has no handle, so its interface is asked for the window
    // instead.
    if (QWindow* own = menu_->windowHandle())
        return own;
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(menu_);
    return menu ? menu->window() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu_);
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
    if (index == 0 && action_ && action_->menu())
        return QAccessible::queryAccessibleInterface(action_->menu());
    return nullptr;
}

int MenuItemAccessible::childCount() const {
    return action_ && action_->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The submenu is known by its widget, not by the interface's address.
    return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int x, int y) const {
    QAccessibleInterface* submenu = child(0);
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!action_)
        return {};
    switch (t) {
    case QAccessible::Name:
        return ShownCaption(action_->text());
    case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
    if (!isValid())
        return {};
    // actionGeometry is relative to the menu, while accessibility expects screen coordinates.
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
    if (!action_)
        return QAccessible::MenuItem;
    if (action_->isSeparator())
        return QAccessible::Separator;
    return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    // The item highlighted in the menu counts as focused, as actions cannot take the keyboard
    // focus themselves.
    state.focused = menu_->activeAction() == action_;
    state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    if (!action_ || action_->isSeparator())
        return {};
    // An item offers exactly one action: opening its submenu if it has one, otherwise being
    // pressed.
    return {action_->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
    // A disabled item ignores requests, as does one whose menu or action is gone.
    if (!isValid() || !action_->isEnabled())
        return;
    if (actionName == pressAction())
        action_->trigger();
    else if (actionName == showMenuAction() && action_->menu())
        menu_->setActiveAction(action_);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
    if (!action_ || action_->isSeparator())
        return {};
    // The shortcut as the menu shows it, in the player's language.
    const QString shortcut = action_->shortcut().toString(QKeySequence::NativeText);
    const QString key = AccessKey(action_->text());
    if (shortcut.isEmpty() && key.isEmpty())
        return {};
    // The place in the list carries the meaning, so an empty part must stay: "&Save" with Ctrl+S
    // gives "S", "" and "Ctrl+S", and without an access key the first is empty.
    return {key, QString(), shortcut};
}

void InstallMenuAccessibility() {
    // The static's initialiser runs on the first call only, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* menu = qobject_cast<QMenu*>(object))
                return new MenuAccessible(menu);
            auto* action = qobject_cast<QAction*>(object);
            if (!action)
                return nullptr;
            // A menu's title in the menu bar is Qt's, even when it is also
            // in the bar's overflow menu: Qt puts the titles that do not fit
            // there, and leaves them in it, hidden, once they fit again.
            const QList<QObject*> places = action->associatedObjects();
            // This check must come before the search for a menu, or a title in both places would
            // be taken for a menu item. Null leaves the object to Qt's other factories.
            if (std::any_of(places.begin(), places.end(), [action](QObject* place) {
                    auto* bar = qobject_cast<QMenuBar*>(place);
                    return bar && bar->actions().contains(action);
                }))
                return nullptr;
            // The first menu that holds the action becomes the item's menu, even if others hold it
            // too; an action in no menu is left to Qt.
            for (QObject* place : places) {
                auto* menu = qobject_cast<QMenu*>(place);
                if (menu && menu->actions().contains(action))
                    return new MenuItemAccessible(menu, action);
            }
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
