// Drawing the board from the game state: the frame, the cells, the outline of
// the highlighted block, the points bubble and the preview bar. Every step
// draws exact pixels with a one-pixel pen and no antialiasing.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

#include "BoardGeometry.h"
#include "GameState.h"
#include "Pictures.h"

namespace fizzlebead {

// The plain pictures, or the ones with a symbol on every ball.
PictureSet PictureSetFor(const GameState& state);

// The names of a colour's pictures; empty where a colour has none.
QString CellPictureName(int32_t colour);
QString PreviewPictureName(int32_t colour);
// A big burst (BigBurst) has the larger pictures.
QString BurstPictureName(int32_t colour, bool big);
// The points bubble's fill for a ball's colour.
QColor BubbleTint(int32_t colour);

// A rectangle whose outermost pixels take the pen colour and whose inside
// takes the brush colour.
void DrawRectangle(QPainter& painter, PixelRect rect, QColor pen, QColor brush);

// The whole board area as the paint handler draws it: the frame, the cells,
// the outline and the points bubble of the highlighted block, and in
// Continuous and MegaShift the preview bar with the next column.
void DrawBoard(QPainter& painter, const GameState& state);

} // namespace fizzlebead
