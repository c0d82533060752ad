// The game's fonts. The windows were laid out for an 8-point sans serif of
// 11-pixel character height; "Tahoma" comes from Debian's fonts-wine when it
// is installed.
#pragma once

#include <QFont>

namespace fizzlebead {

// Makes the bundled system fonts known to the application. Call once after
// the application object exists.
void RegisterFonts();

// A font of the given point size (at 96 dots per inch), sized in pixels so
// that layouts do not depend on the screen's resolution.
QFont UiFont(int points = 8, bool bold = false);

} // namespace fizzlebead
