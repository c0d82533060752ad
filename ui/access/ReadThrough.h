// Gives one widget an accessible interface of the game's own in place of
// Qt's, from now on: the first call installs a factory that answers for the
// widgets marked so.
#pragma once

#include <QAccessible>
#include <QVariant>

// `Accessible` names its mark in `MarkProperty` and is made from a `Widget*`.
template <typename Widget, typename Accessible> void ReadThrough(Widget& widget) {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* shown = qobject_cast<Widget*>(object);
            return shown && shown->property(Accessible::MarkProperty).toBool()
                       ? new Accessible(shown)
                       : nullptr;
        });
        return true;
    }();
    (void)installed;
    widget.setProperty(Accessible::MarkProperty, true);
    // A screen reader may have read the widget while it was being built.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&widget);
    if (read && !dynamic_cast<Accessible*>(read))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
}
