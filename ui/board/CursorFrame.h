// The keyboard cursor's frame on a cell: two rings just inside the cell's
// white border pixel (where the outline of a highlighted block runs, so the
// two never meet), each of short black and white dashes, the inner ring
// white where the outer one is black. Both colours touch every ball colour
// and the white of an empty cell, and the broken pattern reads as a cursor,
// not as a block's solid outline.
#pragma once

#include <QPainter>

namespace fizzlebead {

void DrawCursorFrame(QPainter& painter, int column, int row);

} // namespace fizzlebead
