// Windows laid out for the English texts make room for longer ones: a
// control whose text does not fit grows, and whatever lies beyond it moves
// along, so that columns stay lined up and nothing overlaps.
#pragma once

class QWidget;

namespace fizzlebead {

// The width and height a control's text needs, for the controls that show
// one (labels, buttons, check boxes, lists); an empty size for others. A
// label that wraps its text needs the height of the wrapped lines at its
// width.
struct TextNeed {
    int width = 0;
    int height = 0;
};
TextNeed NeededRoom(const QWidget& control);

// Grows the window's direct controls to their texts' needs, moving the
// controls beyond each one and growing those that span its edge; the window
// grows by as much. A window whose texts fit is left exactly as it is.
void MakeRoomForTexts(QWidget& window);

} // namespace fizzlebead
