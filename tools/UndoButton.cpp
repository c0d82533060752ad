#include "UndoButton.h"

#include "Shapes.h"
#include "UndoArrow.h"

namespace resgen {

Canvas UndoButtonPicture() {
    // Hard edges only: a pixel blended with the red ground would show as a
    // red fringe once the red is taken out.
    const Colour keyRed{255, 0, 0};
    const Colour navy{0, 0, 128};
    const Colour grey{128, 128, 128};
    Canvas picture(32, 16, keyRed);
    picture.PaintHard(UndoArrow(0, 0), navy);
    // Disabled: a grey arrow with a white highlight one pixel below right.
    picture.PaintHard(Shifted(UndoArrow(16, 0), 1, 1), White);
    picture.PaintHard(UndoArrow(16, 0), grey);
    return picture;
}

} // namespace resgen
