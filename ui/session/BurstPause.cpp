#include "BurstPause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

namespace fizzlebead {

namespace {

// Input that arrives at a window: held while it is there, sent again after.
bool IsWindowInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Keys reach the focused widget, where they are held: sent there again, a key
// is first offered to the shortcuts, as a key from the keyboard is.
bool IsWidgetKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

class InputHold final : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }

    // Sends what was held, in its order, to whatever is still there.
    void Release() {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held_)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        held_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride && watched->isWidgetType()) {
            // Taken as the widget's own key: no shortcut acts now; the key
            // itself is held and offered to the shortcuts again later.
            event->accept();
            return true;
        }
        const bool hold = watched->isWindowType() ? IsWindowInput(type)
                                                  : watched->isWidgetType() && IsWidgetKey(type);
        if (!hold)
            return false;
        held_.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

} // namespace

void HoldInputFor(int milliseconds, QObject* owner, std::function<void()> then) {
    auto* hold = new InputHold;
    QTimer::singleShot(milliseconds, hold,
                       [hold, owner = QPointer<QObject>(owner), then = std::move(then)] {
                           QCoreApplication::instance()->removeEventFilter(hold);
                           if (owner)
                               then();
                           hold->Release();
                           hold->deleteLater();
                       });
}

} // namespace fizzlebead
