/*
 * Turns a canvas into a BMP file in memory: a 14-byte file header, a 40-byte picture header, then
 * the pixel rows. The sizes are worked out first because the headers state them ahead of the data.
 */
#include "BmpFile.h"

namespace resgen {

Bytes EncodeBmp(const Canvas& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    // Rounds up to a multiple of four: 14 pixels take 42 bytes, and 45 / 4 * 4 gives 44.
    const uint32_t rowSize = (3 * width + 3) / 4 * 4;
    const uint32_t dataSize = rowSize * height;
    const uint32_t headersSize = 14 + 40;
    const uint32_t pixelsPerMetre = 3780; // 96 dots per inch

    Bytes out;
    PutText(out, "BM");
    PutLE(out, headersSize + dataSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, headersSize, 4);

    PutLE(out, 40, 4);
    PutLE(out, width, 4);
    // A positive height declares the rows bottom up, matching the loop below.
    PutLE(out, height, 4);
    PutLE(out, 1, 2);  // planes
    PutLE(out, 24, 2); // bits per pixel
    PutLE(out, 0, 4);  // no compression
    PutLE(out, dataSize, 4);
    PutLE(out, pixelsPerMetre, 4);
    PutLE(out, pixelsPerMetre, 4);
    PutLE(out, 0, 4); // no palette
    PutLE(out, 0, 4);

    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = picture.At(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (uint32_t pad = 3 * width; pad < rowSize; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

} // namespace resgen
