// The undo button's picture: 32 x 16, the enabled arrow on the left, the
// disabled one on the right, on pure red that stands for transparency.
#pragma once

#include "Canvas.h"

namespace resgen {

Canvas UndoButtonPicture();

} // namespace resgen
