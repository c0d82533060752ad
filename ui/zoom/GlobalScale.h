// Qt's scale factor for every window, set while the program runs. Qt offers
// this only through its private interface, so it is kept here, alone.
#pragma once

namespace fizzlebead {

// Draws every window from now on at `factor` times its size.
void SetGlobalScale(double factor);

} // namespace fizzlebead
