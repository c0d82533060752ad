/*
 * Watches a widget through an event filter and, at its first paint, hands the callback to the
 * event loop.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>

namespace fizzlebead {

namespace {

// Calls the callback once, after the widget's first paint.
class FirstPaintWatch : public QObject {
public:
    // The widget owns the watch, so deleting it early drops the callback.
    FirstPaintWatch(QWidget* widget, std::function<void()> callback)
        : QObject(widget), callback_(std::move(callback)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && callback_) {
            auto callback = std::move(callback_);
            callback_ = nullptr;
            // The filter runs before the widget handles the paint, so the call is queued to come
            // after it.
            QMetaObject::invokeMethod(this, callback, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> callback_;
};

} // namespace

void CallAfterFirstPaint(QWidget* widget, std::function<void()> callback) {
    new FirstPaintWatch(widget, std::move(callback));
}

} // namespace fizzlebead
