// The digits of the points bubble, drawn pixel by pixel. At the bubble's
// size a font's digits run together ("56" reads as "S6"), so the bubble has
// its own: seven pixels high, four wide ("1" three), one clear column apart;
// five-digit numbers take digits three wide, so that every score a block can
// bring stands clear inside the circle.
#pragma once

#include <QColor>
#include <QPainter>

namespace fizzlebead {

constexpr int BubbleDigitHeight = 7;

// The width in pixels of the number as the bubble writes it.
int BubbleNumberWidth(int number);

// Writes a number of zero or more with its top-left corner at (x, y), only
// the digits' own pixels, in `ink`.
void DrawBubbleNumber(QPainter& painter, int x, int y, int number, QColor ink);

} // namespace fizzlebead
