#include "ShadedBall.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace resgen {

namespace {

// The direction the light comes from: the surface facing it lies at 0.38 of
// the radius up and left of the centre.
constexpr double LightX = -0.38;
constexpr double LightY = -0.38;

// Light on the surface point seen at (dx, dy), in radii from the centre:
// a softened Lambert term from about 0.16 in the shade to 1 facing the light.
double Light(double dx, double dy) {
    const double length2 = dx * dx + dy * dy;
    if (length2 > 1) {
        const double length = std::sqrt(length2);
        dx /= length;
        dy /= length;
    }
    const double nz = std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
    const double lz = std::sqrt(1 - LightX * LightX - LightY * LightY);
    const double facing = (dx * LightX + dy * LightY + nz * lz + 1) / 2;
    return 0.16 + 0.84 * facing * facing * facing;
}

} // namespace

void PaintShadedBall(Canvas& canvas, double cx, double cy, double radius, Colour colour,
                     double peak) {
    // The brightest pixel centre gets exactly the peak colour.
    double brightest = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const double dx = (x + 0.5 - cx) / radius;
            const double dy = (y + 0.5 - cy) / radius;
            if (dx * dx + dy * dy <= 1) {
                brightest = std::max(brightest, Light(dx, dy));
            }
        }
    }
    const double scale = peak / brightest;
    canvas.Paint(Circle(cx, cy, radius), [=](double x, double y) {
        const double light = Light((x - cx) / radius, (y - cy) / radius) * scale;
        return Colour{colour.r * light, colour.g * light, colour.b * light, colour.a};
    });
}

} // namespace resgen
