// Work that can wait until the player sees the window.
#pragma once

#include <functional>

class QWidget;

namespace fizzlebead {

// Calls `callback` once, from the event loop, after the widget's first paint.
void CallAfterFirstPaint(QWidget* widget, std::function<void()> callback);

} // namespace fizzlebead
