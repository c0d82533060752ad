#include "BallSymbols.h"

#include <cmath>

#include "Shapes.h"

namespace resgen {

namespace {

constexpr Colour Black{0, 0, 0, 1};

// The two diagonals of the square of side 2 x half round (cx, cy), each a bar
// `thickness` pixels across, cut off square at the square's edges.
Shape DiagonalCross(double cx, double cy, double half, double thickness) {
    const Shape square = Box(cx - half, cy - half, cx + half, cy + half);
    // Distance to a diagonal through the centre: |dx -+ dy| / sqrt(2).
    const double reach = thickness / 2 * std::sqrt(2.0);
    return [=](double x, double y) {
        const double dx = x - cx;
        const double dy = y - cy;
        return square(x, y) && (std::abs(dx - dy) <= reach || std::abs(dx + dy) <= reach);
    };
}

Shape SymbolShape(const std::string& colour, double cx, double cy, double h) {
    if (colour == "BLUE") // a ring
        return Ring(cx, cy, h, h / 2);
    if (colour == "CYAN") // a square
        return Box(cx - h, cy - h, cx + h, cy + h);
    if (colour == "GREEN") // a triangle pointing up
        return Polygon({{cx, cy - h - 0.5}, {cx + h + 0.5, cy + h}, {cx - h - 0.5, cy + h}});
    if (colour == "RED") // a plus of two bars two pixels thick
        return Union({Box(cx - h, cy - 1, cx + h, cy + 1), Box(cx - 1, cy - h, cx + 1, cy + h)});
    // YELLOW: a cross of two diagonal bars as heavy as the plus's, filling
    // the same square with square ends
    return DiagonalCross(cx, cy, h, 2);
}

// The colours whose balls are light enough for a black symbol.
bool IsLightBall(const std::string& colour) {
    return colour == "GREEN" || colour == "YELLOW";
}

} // namespace

void PaintBallSymbol(Canvas& picture, const std::string& colour, double cx, double cy, double half,
                     bool onWhite) {
    const bool black = onWhite || IsLightBall(colour);
    picture.PaintHard(SymbolShape(colour, cx, cy, half), black ? Black : White);
}

} // namespace resgen
