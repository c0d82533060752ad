// The zoom: every window of the program, its menus and message boxes drawn
// larger by a whole factor, on top of the screen's own scale. Layouts, fonts
// and hit tests stay in the game's own pixels; pictures are blown up without
// smoothing, so every pixel becomes a square of the factor's side.
#pragma once

class QWidget;

namespace fizzlebead {

// The factor the windows are drawn at now: 1 until a zoom is applied.
int AppliedZoom();

// Draws every window at the factor from now on. The windows that were on the
// screen come back at once, their top-left corners where they were on the
// screen and moved in where they would leave its available area. When the
// windows' scale does not follow, they stay at factor 1 and the zoom is no
// longer available.
void ApplyZoom(int factor);

// False once a zoom was tried and the windows' scale did not change.
bool ZoomAvailable();

// For tests: a stand-in for setting Qt's scale (null: Qt's own), and the zoom
// offered again after one that failed.
using ScaleSetter = void (*)(double);
ScaleSetter& ScaleSetterForTests();
void OfferZoomAgain();

// Whether the window, drawn at the factor, would fit on its screen's
// available area, its frame and title bar included as far as they are known.
bool ZoomFits(const QWidget* window, int factor);

// The largest factor up to `wanted` at which the window fits; 1 at the least.
int LargestZoomThatFits(const QWidget* window, int wanted);

} // namespace fizzlebead
