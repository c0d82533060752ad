#include "MenuFocus.h"

#include <QApplication>
#include <QFocusEvent>

#include "ApplicationFilter.h"

bool MenuFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::FocusOut:
        // The focus goes to a menu the window opened.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason &&
            window->type() != Qt::Popup && QApplication::activePopupWidget()) {
            leftForMenu_ = window;
            return true;
        }
        return false;
    case QEvent::FocusIn: {
        // Back from the menu; the window's own handling of a focus that
        // comes back is for Tab and Shift+Tab only, which a menu never
        // hands on.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool back = window == leftForMenu_ && reason != Qt::TabFocusReason &&
                          reason != Qt::BacktabFocusReason;
        if (window->type() != Qt::Popup)
            leftForMenu_ = nullptr;
        return back;
    }
    case QEvent::WindowDeactivate:
        if (window == leftForMenu_)
            leftForMenu_ = nullptr;
        return false;
    default:
        return false;
    }
}

void InstallMenuFocusFilter() {
    InstallApplicationFilterOnce<MenuFocusFilter>();
}
