// How scores, averages and style names read on the screen.
#pragma once

#include <cstdint>
#include <string>

namespace fizzlebead {

// A value in hundredths shown in whole points, truncated toward zero.
std::string PointsText(int64_t hundredths);

// An average of numerator / denominator hundredths (denominator > 0). With
// decimals: the whole points, the language's decimal mark ("." in English), and the hundredths cut
// to whole hundredths
// ("0.0", "12.05", "12.50"). Without: the points rounded, halves to even.
std::string AverageText(int64_t numerator, int64_t denominator, bool decimals);
inline std::string AverageText(int64_t hundredths, bool decimals) {
    return AverageText(hundredths, 1, decimals);
}

// The style's name in the status panel. Start-up writes "Megashift", New Game
// "MegaShift".
std::string StyleName(int32_t style, bool atStartUp);

} // namespace fizzlebead
