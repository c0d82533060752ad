// The five ball colours under the names of their pictures. Colour 2 is named
// "Cyan" but has always been a magenta ball.
#pragma once

#include <array>
#include <string>

#include "Canvas.h"

namespace resgen {

struct BallColour {
    std::string name;
    Colour pure;
};

inline const std::array<BallColour, 5>& BallColours() {
    static const std::array<BallColour, 5> colours{{
        {"BLUE", {0, 0, 255}},
        {"CYAN", {255, 0, 255}},
        {"GREEN", {0, 255, 0}},
        {"RED", {255, 0, 0}},
        {"YELLOW", {255, 255, 0}},
    }};
    return colours;
}

} // namespace resgen
