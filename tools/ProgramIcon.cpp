/*
 * Makes the program icon in two forms from one table of balls: ProgramIcon shades the pixels with
 * PaintShadedBall, and ProgramIconSvg writes radial gradients and circles as text. Both scale the
 * table's fractions by the icon's size, 256 for the SVG, and draw in table order, so a later ball
 * covers an earlier one where they overlap.
 */
#include "ProgramIcon.h"

#include <cstdio>

#include "ShadedBall.h"

namespace resgen {

namespace {

// svgColours is not computed from colour, so a change to one must be made in the other too or the
// two forms of the icon will differ.
struct IconBall {
    double x;
    double y;
    Colour colour;
    const char* svgColours[3]; // lit, middle, shade
};

// Back to front, as fractions of the icon's size.
constexpr double BallRadius = 0.245;
const IconBall IconBalls[] = {
    {0.625, 0.27, {0, 255, 0}, {"#00ff00", "#00a800", "#004000"}},
    {0.27, 0.725, {0, 0, 255}, {"#0000ff", "#0000a8", "#000040"}},
    {0.73, 0.725, {255, 0, 0}, {"#ff0000", "#a80000", "#400000"}},
};

} // namespace

Canvas ProgramIcon(int size) {
    Canvas icon(size, size, Clear);
    for (const IconBall& ball : IconBalls) {
        PaintShadedBall(icon, ball.x * size, ball.y * size, BallRadius * size, ball.colour);
    }
    return icon;
}

std::string ProgramIconSvg() {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n"
                      "  <title>Fizzlebead</title>\n"
                      "  <defs>\n";
    char line[256];
    int index = 0;
    for (const IconBall& ball : IconBalls) {
        // The focus 0.31 is 0.5 - 0.38 * 0.5, the same 0.38 of the radius up and left at which
        // ShadedBall.cpp has the surface face the light.
        std::snprintf(line, sizeof line,
                      "    <radialGradient id=\"ball%d\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" "
                      "fx=\"0.31\" fy=\"0.31\">\n",
                      index++);
        svg += line;
        for (int stop = 0; stop < 3; ++stop) {
            std::snprintf(line, sizeof line, "      <stop offset=\"%s\" stop-color=\"%s\"/>\n",
                          stop == 0   ? "0"
                          : stop == 1 ? "0.6"
                                      : "1",
                          ball.svgColours[stop]);
            svg += line;
        }
        svg += "    </radialGradient>\n";
    }
    svg += "  </defs>\n";
    // Counting starts again so that each circle names the gradient written for the same ball.
    index = 0;
    for (const IconBall& ball : IconBalls) {
        std::snprintf(line, sizeof line,
                      "  <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"url(#ball%d)\"/>\n",
                      ball.x * 256, ball.y * 256, BallRadius * 256, index++);
        svg += line;
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace resgen
