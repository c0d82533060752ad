// The program as a whole: the toolkit, the seven windows and the event loop.
#pragma once

#include <functional>

class QWidget;

namespace fizzlebead {

// Runs the game until its main window closes. `onFirstFrame`, when given, is
// called once the board has been painted for the first time (the start-up
// benchmark uses it to stop there).
int RunProgram(int argc, char* argv[], std::function<void()> onFirstFrame = {});

// Calls `callback` once, from the event loop, after the widget's first paint.
void CallAfterFirstPaint(QWidget* widget, std::function<void()> callback);

} // namespace fizzlebead
