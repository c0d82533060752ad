/*
 * Builds a PNG file in memory: signature, header chunk, one image data chunk and an empty end
 * chunk, in the order the format demands. EncodePng lays the pixels out row by row, StoredZlib
 * wraps them in a zlib stream with an Adler-32 sum, and PutChunk frames each piece with its length
 * and CRC.
 */
#include "PngFile.h"

#include <algorithm>
#include <array>

namespace resgen {

namespace {

uint32_t Crc32(const uint8_t* data, size_t size) {
    // Built on the first call and kept; entry n is the result of taking the byte n through eight
    // shift steps, which lets the loop below work a byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const Bytes& data) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutChunk(Bytes& out, const char* type, const Bytes& content) {
    PutBE(out, static_cast<uint32_t>(content.size()), 4);
    // Taken after the length is written, since the CRC covers the type and content but not the
    // length.
    const size_t start = out.size();
    PutText(out, type);
    out.insert(out.end(), content.begin(), content.end());
    PutBE(out, Crc32(out.data() + start, out.size() - start), 4);
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    size_t offset = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465.
    // The test comes last so that empty input still gets its one final block.
    do {
        const size_t size = std::min<size_t>(raw.size() - offset, 65535);
        const bool final = offset + size == raw.size();
        out.push_back(final ? 1 : 0);
        PutLE(out, static_cast<uint32_t>(size), 2);
        PutLE(out, static_cast<uint32_t>(~size & 0xFFFF), 2);
        out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + size);
        offset += size;
    } while (offset < raw.size());
    PutBE(out, Adler32(raw), 4);
    return out;
}

} // namespace

Bytes EncodePng(const Canvas& picture) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    PutBE(header, picture.Width(), 4);
    PutBE(header, picture.Height(), 4);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header);

    Bytes raw;
    for (int y = 0; y < picture.Height(); ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel p = picture.At(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace resgen
