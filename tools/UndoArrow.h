// The undo arrow shared by the undo button and the Undo menu item: a curved
// arrow that rises, turns back over the top and points down to the left.
#pragma once

#include "Canvas.h"

namespace resgen {

// The arrow in a 16 x 16 square whose top-left corner is at (left, top).
Shape UndoArrow(double left, double top);

} // namespace resgen
