// The look of the program's widgets: the toolkit's own style, with one
// picture fewer to load at start-up.
#pragma once

class QStyle;

namespace fizzlebead {

// The style the toolkit chose, drawing exactly as it does, except that the
// menu bar's overflow button has no picture. That button shows only when the
// menus do not fit on the bar, which never happens on the fixed-size main
// window, and its picture alone would load the icon theme and every picture
// format plug-in while the main window is being made.
QStyle* CreateProgramStyle();

} // namespace fizzlebead
