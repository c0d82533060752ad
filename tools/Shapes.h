// The shapes the pictures and icons are built from, as inside-tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "Canvas.h"

namespace resgen {

struct Point {
    double x;
    double y;
};

Shape Circle(double cx, double cy, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
// The rectangle [left, right) x [top, bottom).
Shape Box(double left, double top, double right, double bottom);
Shape RoundedBox(double left, double top, double right, double bottom, double radius);
// A line of the given thickness with round ends.
Shape Stroke(Point from, Point to, double thickness);
// A chain of strokes through the points.
Shape Polyline(const std::vector<Point>& points, double thickness);
// An arc of a circle, drawn as a stroke, from one angle to another
// (radians, 0 to the right, growing counter-clockwise as seen on screen).
Shape Arc(Point centre, double radius, double from, double to, double thickness);
Shape Polygon(const std::vector<Point>& corners);
Shape Ring(double cx, double cy, double outer, double inner);

Shape Union(std::initializer_list<Shape> shapes);
Shape Minus(Shape shape, Shape hole);
Shape Shifted(Shape shape, double dx, double dy);

// The point at an angle on a circle, as Arc measures it.
Point OnCircle(Point centre, double radius, double angle);

} // namespace resgen
