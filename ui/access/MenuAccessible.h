// The game's menus as a screen reader reads them: what Qt tells of a menu
// and its items, and besides whether a checkable item is checked or not,
// and each item's shortcut where screen readers look for it. A screen
// reader takes the key binding of an item's action as "access key;key
// path;shortcut", and Qt gives only the shortcut, alone, where the access
// key goes. Qt's bridge to the screen reader passes on no "checkable"
// state, and has no role for a checkable menu item: such an item is a
// check box in its menu, which a screen reader reads as "checked" or "not
// checked".
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu* menu() const;
};

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// Hands the items of the game's menus to Qt's accessibility (the menu bar's
// titles stay Qt's); done once, at start-up.
void InstallMenuAccessibility();
