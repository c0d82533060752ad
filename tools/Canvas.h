// A picture being drawn: colours kept as fractions with their coverage
// (premultiplied), shapes painted with anti-aliased or hard edges.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace resgen {

// A colour with channels from 0 to 255 and an opacity from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

inline constexpr Colour White{255, 255, 255, 1};
inline constexpr Colour Clear{0, 0, 0, 0};

// Whether a point (x right, y down, pixel (i, j) covers [i, i+1) x [j, j+1))
// lies inside a shape.
using Shape = std::function<bool(double x, double y)>;

// The colour to paint at a pixel, given the pixel's centre.
using Shading = std::function<Colour(double x, double y)>;

// One pixel as stored in a file: 8 bits per channel, not premultiplied.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Pixel&) const = default;
};

class Canvas {
public:
    Canvas(int width, int height, Colour background);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints the shape over what is there; each pixel is covered in the
    // proportion of 8 x 8 sample points inside the shape.
    void Paint(const Shape& shape, const Shading& shading);
    void Paint(const Shape& shape, Colour colour);
    // Paints every pixel whose centre lies inside the shape, fully: for
    // pictures whose colours must stay pure, such as a colour-keyed one.
    void PaintHard(const Shape& shape, Colour colour);
    void Set(int x, int y, Colour colour);

    Pixel At(int x, int y) const;
    // Copies another canvas with its top-left corner at (x, y).
    void Place(const Canvas& other, int x, int y);

private:
    struct Premultiplied {
        double r, g, b, a;
    };
    void Blend(int x, int y, Colour colour, double coverage);

    int width_;
    int height_;
    std::vector<Premultiplied> pixels_;
};

// A picture under the name its file gets.
struct NamedPicture {
    std::string name;
    Canvas picture;
};

} // namespace resgen
