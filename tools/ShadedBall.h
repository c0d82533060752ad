// The fizzlebead: a ball lit from the upper left.
#pragma once

#include "Canvas.h"

namespace resgen {

// Paints a ball of the given centre and radius onto the canvas. Its brightest
// pixel is the colour times peak, above and left of the centre; the light
// falls off to about a fifth at the lower-right rim, and the rim pixels are
// blended with what lies beneath in proportion to how much of them the ball
// covers.
void PaintShadedBall(Canvas& canvas, double cx, double cy, double radius, Colour colour,
                     double peak = 1);

} // namespace resgen
