// A window's keyboard focus going to one of its menus and coming back. Qt
// tells a screen reader of every focus change of a window as a change of its
// active state, and the window stays active while its menu is open; Orca then
// says the window's name ("Fizzlebead frame") each time a menu opens and
// each time it closes. This filter keeps those two focus changes from the
// window; nothing else acts on them, and every other focus change passes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class MenuFocusFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window whose focus went to a menu, until it comes back.
    QPointer<QWindow> leftForMenu_;
};

// Installs the filter on the application, once.
void InstallMenuFocusFilter();
