/*
 * Builds a complete wave file in memory: a 44-byte header whose sizes come from the sample count,
 * then the samples as rounded integers.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>

namespace resgen {

Bytes EncodeWave(int sampleRate, int bitsPerSample, const std::vector<double>& samples) {
    const uint32_t bytesPerSample = bitsPerSample / 8;
    const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bytesPerSample;

    Bytes out;
    PutText(out, "RIFF");
    // Counts all that follows this field, so the file length less 8: 100 samples of 16 bits give
    // 200 data bytes and 236 here.
    PutLE(out, 4 + (8 + 16) + (8 + dataSize), 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2); // PCM
    PutLE(out, 1, 2); // mono
    PutLE(out, sampleRate, 4);
    PutLE(out, sampleRate * bytesPerSample, 4);
    PutLE(out, bytesPerSample, 2);
    PutLE(out, bitsPerSample, 2);
    PutText(out, "data");
    PutLE(out, dataSize, 4);
    for (double sample : samples) {
        // Clamping would let a NaN through, and converting that to an integer is undefined; NaN
        // and infinities become silence.
        const double s = std::isfinite(sample) ? std::clamp(sample, -1.0, 1.0) : 0.0;
        if (bitsPerSample == 8) {
            // Rounds to the nearest step: -1 gives 1, 0 gives 128 and 1 gives 255.
            out.push_back(static_cast<uint8_t>(128 + std::floor(s * 127 + 0.5)));
        } else {
            const auto value = static_cast<int16_t>(std::floor(s * 32767 + 0.5));
            PutLE(out, static_cast<uint16_t>(value), 2);
        }
    }
    return out;
}

} // namespace resgen
