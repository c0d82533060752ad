#include "BallSymbols.h"

#include "Shapes.h"

namespace resgen {

namespace {

constexpr Colour Black{0, 0, 0, 1};

Shape SymbolShape(const std::string& colour, double cx, double cy, double h) {
    if (colour == "BLUE") // a ring
        return Ring(cx, cy, h, h / 2);
    if (colour == "CYAN") // a square
        return Box(cx - h, cy - h, cx + h, cy + h);
    if (colour == "GREEN") // a triangle pointing up
        return Polygon({{cx, cy - h - 0.5}, {cx + h + 0.5, cy + h}, {cx - h - 0.5, cy + h}});
    if (colour == "RED") // a plus of two bars two pixels thick
        return Union({Box(cx - h, cy - 1, cx + h, cy + 1), Box(cx - 1, cy - h, cx + 1, cy + h)});
    // YELLOW: a cross of two diagonal strokes, one pixel wide
    const double inner = h - 0.5;
    return Union({Stroke({cx - inner, cy - inner}, {cx + inner, cy + inner}, 1.2),
                  Stroke({cx + inner, cy - inner}, {cx - inner, cy + inner}, 1.2)});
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
