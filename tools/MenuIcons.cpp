/*
 * Draws the eight menu icons, each by its own function on a fresh transparent canvas. The
 * functions lay shapes over one another with Paint, so the order of calls decides what is seen
 * where shapes overlap. MenuIcons runs them all and pairs each canvas with the name that becomes
 * its file name.
 */
#include "MenuIcons.h"

#include "ExactMath.h"
#include "ShadedBall.h"
#include "Shapes.h"
#include "UndoArrow.h"

namespace resgen {

namespace {

// The drawing functions use fixed coordinates on a grid of 16 units, so a larger Size would widen
// the canvas without enlarging the pictures.
constexpr int Size = 16;

// A round sign: a dark rim around a face that is lighter at the top.
void PaintRoundSign(Canvas& icon, Colour rim, Colour top, Colour bottom) {
    icon.Paint(Circle(8, 8, 7.5), rim);
    icon.Paint(Circle(8, 8, 6.5), [=](double, double y) {
        // The face spans y from 1.5 to 14.5, so t runs from 0 at its top to 1 at its bottom; at y
        // = 8 it is 0.5, halfway between the two colours.
        const double t = (y - 1.5) / 13;
        return Colour{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t};
    });
}

Canvas NewGame() {
    Canvas icon(Size, Size, Clear);
    PaintShadedBall(icon, 8, 8, 7.5, {0, 255, 0});
    return icon;
}

Canvas ExitProgram() {
    Canvas icon(Size, Size, Clear);
    PaintRoundSign(icon, {150, 0, 0}, {250, 80, 70}, {200, 0, 0});
    icon.Paint(
        Union({Stroke({5.3, 5.3}, {10.7, 10.7}, 2.1), Stroke({10.7, 5.3}, {5.3, 10.7}, 2.1)}),
        White);
    return icon;
}

Canvas Undo() {
    Canvas icon(Size, Size, Clear);
    icon.Paint(UndoArrow(0, 0), {0, 0, 128});
    return icon;
}

Canvas Options() {
    Canvas icon(Size, Size, Clear);
    const Shape outer =
        Union({Ellipse(8, 6.8, 7.5, 5.8), Polygon({{3.2, 10}, {7.5, 12}, {1.2, 15.5}})});
    // The ellipse is one unit smaller in both radii and the tail is drawn in as well, so painting
    // this over outer leaves a thin grey border.
    const Shape inner =
        Union({Ellipse(8, 6.8, 6.5, 4.8), Polygon({{4, 10.2}, {6.8, 11.3}, {2.6, 13.8}})});
    icon.Paint(outer, {70, 70, 70});
    icon.Paint(inner, White);
    const Colour blue{0, 50, 220};
    icon.Paint(Union({Circle(8, 3.4, 1.2), Box(7, 5.6, 9, 10.6)}), blue);
    return icon;
}

Canvas Statistics() {
    Canvas icon(Size, Size, Clear);
    icon.Paint(Box(3, 7, 6, 14), {230, 0, 0});
    icon.Paint(Box(7, 3, 10, 14), {0, 40, 230});
    icon.Paint(Box(11, 9, 14, 14), {0, 190, 0});
    icon.Paint(Union({Box(1, 1, 2, 15), Box(1, 14, 16, 15)}), {0, 0, 0});
    return icon;
}

Canvas Manual() {
    Canvas icon(Size, Size, Clear);
    icon.Paint(RoundedBox(2, 2, 14, 16, 1.5), {0, 40, 150});
    icon.Paint(Box(3, 3.5, 13, 15), {140, 185, 250});
    for (double y : {6.5, 9.0, 11.5}) {
        icon.Paint(Box(4.5, y, 11.5, y + 1), {0, 60, 190});
    }
    for (double x : {4.5, 8.0, 11.5}) {
        icon.Paint(RoundedBox(x - 1, 0.5, x + 1, 4.5, 1), {90, 90, 90});
    }
    return icon;
}

Canvas VersionHistory() {
    Canvas icon(Size, Size, Clear);
    icon.Paint(Polygon({{2, 0.5}, {10, 0.5}, {13.5, 4}, {13.5, 15.5}, {2, 15.5}}), {100, 100, 100});
    icon.Paint(Polygon({{3, 1.5}, {9.6, 1.5}, {12.5, 4.4}, {12.5, 14.5}, {3, 14.5}}), White);
    icon.Paint(Polygon({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}), {190, 190, 190});
    for (double y : {4.0, 6.0, 8.0}) {
        // The first line stops at 8.5 to stay clear of the folded corner, which starts at x = 9.5.
        icon.Paint(Box(4.5, y, y < 5 ? 8.5 : 11, y + 1), {150, 150, 150});
    }
    icon.Paint(Circle(11.5, 11.5, 4.3), {190, 90, 0});
    icon.Paint(Circle(11.5, 11.5, 3.3), [](double, double y) {
        const double t = (y - 8) / 7;
        return Colour{255, 175 - 60 * t, 40 - 40 * t};
    });
    return icon;
}

Canvas About() {
    Canvas icon(Size, Size, Clear);
    PaintRoundSign(icon, {0, 30, 140}, {70, 140, 250}, {0, 60, 200});
    // A question mark: a hook over the top turning down into the stem, and a
    // dot beneath.
    const Point centre{8, 5.9};
    const double radius = 2.4;
    // The hook goes from 150 degrees clockwise over the top to -90 degrees, so turn is the
    // circle's lowest point, (8, 8.3), where the stem takes over.
    const double start = 5 * Pi / 6;
    const double end = -Pi / 2;
    const Point turn = OnCircle(centre, radius, end);
    const Shape mark = Union({Arc(centre, radius, start, end, 1.9), Stroke(turn, {turn.x, 10}, 1.9),
                              Circle(8, 12.4, 1.15)});
    icon.Paint(mark, White);
    return icon;
}

} // namespace

std::vector<NamedPicture> MenuIcons() {
    return {
        {"NEWGAME", NewGame()},
        {"EXITPROGRAM", ExitProgram()},
        {"UNDO", Undo()},
        {"OPTIONS", Options()},
        {"STATISTICS", Statistics()},
        {"MANUAL", Manual()},
        {"VERSIONHISTORY", VersionHistory()},
        {"ABOUT", About()},
    };
}

} // namespace resgen
