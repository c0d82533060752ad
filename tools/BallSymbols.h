// The symbols of the second picture set: a small shape of its own on every
// ball, so the colours can be told apart without seeing them.
#pragma once

#include <string>

#include "Canvas.h"

namespace resgen {

// Paints the symbol of the named ball colour ("BLUE" ... "YELLOW") centred on
// (cx, cy), 2 x half pixels across, with hard edges. On the balls it is white
// on the dark colours and black on the light ones; `onWhite` draws it black
// whatever the colour, for the burst pictures' white ground.
void PaintBallSymbol(Canvas& picture, const std::string& colour, double cx, double cy, double half,
                     bool onWhite);

} // namespace resgen
