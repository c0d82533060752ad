// Appends little- and big-endian numbers to a byte buffer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace resgen {

using Bytes = std::vector<uint8_t>;

inline void PutLE(Bytes& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The cast keeps the low eight bits: 0x1234 with size 2 gives 0x34, 0x12. Size may be at
        // most 4, the bytes in value.
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutBE(Bytes& out, uint32_t value, int size) {
    // Highest byte first: 0x1234 with size 2 gives 0x12, 0x34.
    for (int i = size - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutText(Bytes& out, std::string_view text) {
    for (char c : text) {
        out.push_back(static_cast<uint8_t>(c));
    }
}

} // namespace resgen
