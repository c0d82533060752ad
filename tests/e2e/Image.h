// A picture of part of the screen, pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fizzlebead::e2e {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::string ToString(const Rgb& colour);

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // A point outside the picture reads as a colour no drawing makes.
    Rgb at(int x, int y) const {
        return contains(x, y) ? pixels_[y * width_ + x] : Rgb{-1, -1, -1};
    }
    void set(int x, int y, Rgb colour) { pixels_[y * width_ + x] = colour; }

    friend bool operator==(const Image&, const Image&) = default;

    Image Cropped(int left, int top, int width, int height) const;
    // Writes a binary PPM (P6) file.
    void WritePpm(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

} // namespace fizzlebead::e2e
