#include "UndoArrow.h"

#include "ExactMath.h"
#include "Shapes.h"

namespace resgen {

Shape UndoArrow(double left, double top) {
    const Point centre{left + 8, top + 8};
    const double radius = 4.5;
    const double thickness = 2.4;
    const double end = 5 * Pi / 6;
    // The stem rises at the right, the arc turns over the top to the upper
    // left, where the head points along the way the arc was going.
    const Shape stem =
        Stroke({centre.x + radius, top + 14.3}, {centre.x + radius, centre.y}, thickness);
    const Shape arc = Arc(centre, radius, 0, end, thickness);
    const Point tail = OnCircle(centre, radius, end);
    const Point along{-Sine(end), -Cosine(end)};
    const Point across{-along.y, along.x};
    const double length = 4.8;
    const double half = 3.7;
    const Shape head = Polygon({
        {tail.x + across.x * half - along.x * 0.6, tail.y + across.y * half - along.y * 0.6},
        {tail.x - across.x * half - along.x * 0.6, tail.y - across.y * half - along.y * 0.6},
        {tail.x + along.x * length, tail.y + along.y * length},
    });
    return Union({stem, arc, head});
}

} // namespace resgen
