#include "ViewChoices.h"

#include <algorithm>

namespace fizzlebead {

int ZoomFactor(const GameState& state) {
    return 1 + (state.flag(ZoomLowBit) ? 1 : 0) + (state.flag(ZoomHighBit) ? 2 : 0);
}

void SetZoomFactor(GameState& state, int factor) {
    const int steps = std::clamp(factor, SmallestZoom, LargestZoom) - 1;
    state.GameVars[ZoomLowBit] = steps & 1;
    state.GameVars[ZoomHighBit] = (steps >> 1) & 1;
}

bool CanZoomIn(const GameState& state) {
    return ZoomFactor(state) < LargestZoom;
}

bool CanZoomOut(const GameState& state) {
    return ZoomFactor(state) > SmallestZoom;
}

bool ShowsShapes(const GameState& state) {
    return state.preferences.shapesOnBalls;
}

void SetShapesOnBalls(GameState& state, bool shown) {
    state.preferences.shapesOnBalls = shown ? 1 : 0;
}

} // namespace fizzlebead
