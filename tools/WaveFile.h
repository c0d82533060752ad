// A mono PCM recording as a RIFF WAVE file: a 16-byte "fmt " chunk directly
// followed by the "data" chunk.
#pragma once

#include <vector>

#include "ByteWriter.h"

namespace resgen {

// Samples from -1 to 1 (clamped), stored as signed 16-bit or as unsigned
// 8-bit with silence at 128.
Bytes EncodeWave(int sampleRate, int bitsPerSample, const std::vector<double>& samples);

} // namespace resgen
