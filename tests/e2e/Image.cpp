/*
 * Writes colours as text, cuts parts out of pictures and saves pictures as PPM files.
 */
#include "Image.h"

#include <fstream>
#include <stdexcept>

namespace fizzlebead::e2e {

std::string ToString(const Rgb& colour) {
    return "(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// Parts beyond the edge are filled with the (-1,-1,-1) that `at` gives there.
Image Image::Cropped(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            part.set(x, y, at(left + x, top + y));
    return part;
}

void Image::WritePpm(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    for (const Rgb& pixel : pixels_) {
        const char bytes[3] = {static_cast<char>(pixel.red), static_cast<char>(pixel.green),
                               static_cast<char>(pixel.blue)};
        out.write(bytes, 3);
    }
    // A stream stays failed after an error, so this one check covers the opening and every write
    // before it.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace fizzlebead::e2e
