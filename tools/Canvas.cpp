/*
 * Draws shapes into a grid of premultiplied pixels, stored row by row. Paint measures how much of
 * each pixel a shape covers and blends the colour in by that share, while PaintHard and Set
 * replace pixels outright. At undoes the premultiplication and rounds to bytes only on reading, so
 * repeated painting does not add up rounding errors of whole byte steps.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

constexpr int Samples = 8;

uint8_t ToByte(double value) {
    // Rounds halves up, so 127.5 gives 128, and clamps before the cast, which is undefined for
    // values out of range.
    return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
}

double CoverageAt(const Shape& shape, int x, int y) {
    int inside = 0;
    for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
            // Samples sit at the centres of an 8 x 8 grid, the first 0.0625 in from the pixel's
            // corner, so coverage moves in steps of 1/64.
            if (shape(x + (i + 0.5) / Samples, y + (j + 0.5) / Samples)) {
                ++inside;
            }
        }
    }
    return static_cast<double>(inside) / (Samples * Samples);
}

} // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height),
      pixels_(static_cast<size_t>(width) * height,
              Premultiplied{background.r / 255 * background.a, background.g / 255 * background.a,
                            background.b / 255 * background.a, background.a}) {}

void Canvas::Blend(int x, int y, Colour colour, double coverage) {
    Premultiplied& p = pixels_[static_cast<size_t>(y) * width_ + x];
    const double alpha = colour.a * coverage;
    // What was there keeps the share 1 - alpha: opaque white at coverage 0.25 over opaque black
    // gives 0.25 per channel, and opacity stays 1.
    p.r = colour.r / 255 * alpha + p.r * (1 - alpha);
    p.g = colour.g / 255 * alpha + p.g * (1 - alpha);
    p.b = colour.b / 255 * alpha + p.b * (1 - alpha);
    p.a = alpha + p.a * (1 - alpha);
}

void Canvas::Paint(const Shape& shape, const Shading& shading) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const double coverage = CoverageAt(shape, x, y);
            if (coverage > 0) {
                Blend(x, y, shading(x + 0.5, y + 0.5), coverage);
            }
        }
    }
}

void Canvas::Paint(const Shape& shape, Colour colour) {
    Paint(shape, [colour](double, double) { return colour; });
}

void Canvas::PaintHard(const Shape& shape, Colour colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (shape(x + 0.5, y + 0.5)) {
                Set(x, y, colour);
            }
        }
    }
}

void Canvas::Set(int x, int y, Colour colour) {
    pixels_[static_cast<size_t>(y) * width_ + x] = Premultiplied{
        colour.r / 255 * colour.a, colour.g / 255 * colour.a, colour.b / 255 * colour.a, colour.a};
}

Pixel Canvas::At(int x, int y) const {
    const Premultiplied& p = pixels_[static_cast<size_t>(y) * width_ + x];
    // A fully transparent pixel has no colour to recover, and dividing by its opacity would be a
    // division by zero.
    if (p.a <= 0) {
        return Pixel{};
    }
    return Pixel{ToByte(p.r / p.a * 255), ToByte(p.g / p.a * 255), ToByte(p.b / p.a * 255),
                 ToByte(p.a * 255)};
}

void Canvas::Place(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.height_; ++j) {
        for (int i = 0; i < other.width_; ++i) {
            // Replaces the stored values without blending, so transparent pixels overwrite too.
            // The other canvas must fit inside this one at (x, y).
            pixels_[static_cast<size_t>(y + j) * width_ + x + i] =
                other.pixels_[static_cast<size_t>(j) * other.width_ + i];
        }
    }
}

} // namespace resgen
