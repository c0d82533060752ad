/*
 * Builds shapes as functions that tell whether a point (x, y) lies inside, with y growing
 * downward. Larger shapes combine simpler ones: Arc becomes a Polyline, that a set of Strokes, and
 * Ring a Minus of two Circles. The returned functions hold copies of their arguments, so they stay
 * valid after the call that made them.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

#include "ExactMath.h"

namespace resgen {

Shape Circle(double cx, double cy, double radius) {
    return Ellipse(cx, cy, radius, radius);
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Shape Box(double left, double top, double right, double bottom) {
    return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape RoundedBox(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        if (x < left || x >= right || y < top || y >= bottom) {
            return false;
        }
        // dx and dy measure how far the point lies beyond the centre of the nearest corner's
        // circle, and are 0 along the straight sides. With the top left corner at (2, 2) and
        // radius 1.5, the point (2.1, 2.1) gives 1.4 and 1.4; their squares add up to 3.92, more
        // than 2.25, so it is outside.
        const double dx = std::max({left + radius - x, x - (right - radius), 0.0});
        const double dy = std::max({top + radius - y, y - (bottom - radius), 0.0});
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape Stroke(Point from, Point to, double thickness) {
    const double half = thickness / 2;
    return [=](double x, double y) {
        const double vx = to.x - from.x;
        const double vy = to.y - from.y;
        const double length2 = vx * vx + vy * vy;
        // t is the place along the line nearest to the point, 0 at from and 1 at to; clamping it
        // makes the round ends. When both ends coincide t stays 0 and the stroke is a dot.
        double t = length2 > 0 ? ((x - from.x) * vx + (y - from.y) * vy) / length2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (from.x + t * vx);
        const double dy = y - (from.y + t * vy);
        return dx * dx + dy * dy <= half * half;
    };
}

Shape Polyline(const std::vector<Point>& points, double thickness) {
    std::vector<Shape> strokes;
    for (size_t i = 1; i < points.size(); ++i) {
        strokes.push_back(Stroke(points[i - 1], points[i], thickness));
    }
    return [strokes](double x, double y) {
        return std::any_of(strokes.begin(), strokes.end(),
                           [x, y](const Shape& s) { return s(x, y); });
    };
}

Point OnCircle(Point centre, double radius, double angle) {
    return Point{centre.x + radius * Cosine(angle), centre.y - radius * Sine(angle)};
}

Shape Arc(Point centre, double radius, double from, double to, double thickness) {
    const int steps = 48;
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(OnCircle(centre, radius, from + (to - from) * i / steps));
    }
    return Polyline(points, thickness);
}

Shape Polygon(const std::vector<Point>& corners) {
    return [corners](double x, double y) {
        // Even-odd rule: count the edges crossed by a ray to the right.
        bool inside = false;
        // j trails i by one and starts at the last corner, which closes the outline.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            // The first test lets through only edges with ends on different sides of y, so b.y -
            // a.y cannot be 0 in the division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    };
}

Shape Ring(double cx, double cy, double outer, double inner) {
    return Minus(Circle(cx, cy, outer), Circle(cx, cy, inner));
}

Shape Union(std::initializer_list<Shape> shapes) {
    // The list's own storage ends with the caller's expression, so the shapes are copied into a
    // vector that the returned function can keep.
    std::vector<Shape> all(shapes);
    return [all](double x, double y) {
        return std::any_of(all.begin(), all.end(), [x, y](const Shape& s) { return s(x, y); });
    };
}

Shape Minus(Shape shape, Shape hole) {
    return [shape, hole](double x, double y) { return shape(x, y) && !hole(x, y); };
}

Shape Shifted(Shape shape, double dx, double dy) {
    return [shape, dx, dy](double x, double y) { return shape(x - dx, y - dy); };
}

} // namespace resgen
