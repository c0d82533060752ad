// The program's icon: three shaded balls, green at the top right, blue at the
// bottom left and red at the bottom right.
#pragma once

#include <string>

#include "Canvas.h"

namespace resgen {

// The icon drawn at size x size pixels on a transparent ground.
Canvas ProgramIcon(int size);

// The same icon as a scalable SVG image.
std::string ProgramIconSvg();

} // namespace resgen
