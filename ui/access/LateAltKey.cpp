#include "LateAltKey.h"

#include <QApplication>
#include <QKeyEvent>

#include "ApplicationFilter.h"

namespace {

bool IsAlt(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Alt || key->key() == Qt::Key_AltGr;
}

// A press handed on later than this is not the bridge's: it acts as it
// comes. The bridge waits a tenth of a second at most for the screen reader.
constexpr std::chrono::seconds Late{1};

} // namespace

bool LateAltKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // The window receives every key first; the shortcut check comes straight
    // from the window system, before anything holds the press back, at the
    // moment of the press.
    if (!watched->isWindowType())
        return false;
    const bool alt =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        IsAlt(event);
    if (!alt)
        return false;
    const auto now = std::chrono::steady_clock::now();
    while (!presses_.empty() && now - presses_.front().at > Late)
        presses_.pop_front();
    if (event->type() == QEvent::ShortcutOverride && event->spontaneous()) {
        presses_.push_back({now, QApplication::activePopupWidget(), QApplication::focusWidget()});
    } else if (event->type() == QEvent::KeyPress && !event->spontaneous() && !presses_.empty()) {
        // A press handed on late acts only where it was pressed: once the
        // menus changed meanwhile (the Alt's own release highlighted the menu
        // bar, or a letter opened a menu), it had done its part.
        const Press press = presses_.front();
        presses_.pop_front();
        return press.menu != QApplication::activePopupWidget() ||
               press.focus != QApplication::focusWidget();
    }
    return false;
}

void InstallLateAltKeyFilter() {
    InstallApplicationFilterOnce<LateAltKeyFilter>();
}
