// The pictures the board is drawn with: the blank cell, the balls, the small
// balls of the preview bar and the two burst pictures of each colour.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace resgen {

// All 21 pictures under their upper-case names ("BLANK", "BLUE", "BLUE_SM",
// "BLUE_X", "BLUE_Y", ...).
std::vector<NamedPicture> BoardPictures();

// The second set: the 20 ball pictures under the same names, each with its
// colour's symbol (no "BLANK", which has no ball).
std::vector<NamedPicture> ShapedBoardPictures();

// The star of eight rays in the given colour on a 20 x 20 picture.
void PaintBurstRays(Canvas& picture, Colour colour);

} // namespace resgen
