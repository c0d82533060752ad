// The 16 x 16 icons of the menu commands, on a transparent ground.
#pragma once

#include <vector>

#include "Canvas.h"

namespace resgen {

// "NEWGAME", "EXITPROGRAM", "UNDO", "OPTIONS", "STATISTICS", "MANUAL",
// "VERSIONHISTORY" and "ABOUT".
std::vector<NamedPicture> MenuIcons();

} // namespace resgen
