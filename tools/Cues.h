// The six recorded cues, synthesised: each with the sample rate, sample size
// and length the game's recordings have always had.
#pragma once

#include <string>
#include <vector>

namespace resgen {

struct Recording {
    std::string name; // "POP1", ...
    int sampleRate;
    int bitsPerSample;
    int dataBytes;
    std::vector<double> samples;
};

std::vector<Recording> Cues();

} // namespace resgen
