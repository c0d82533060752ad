/*
 * Reads and changes the zoom and the shapes preference. The zoom is clamped on reading as well as
 * on writing, so a stored value out of range still gives a usable factor: 0 reads as 1 and 9 as 4.
 */
#include "ViewChoices.h"

#include <algorithm>

namespace fizzlebead {

int ZoomFactor(const GameState& state) {
    return std::clamp(state.preferences.zoom, SmallestZoom, LargestZoom);
}

void SetZoomFactor(GameState& state, int factor) {
    state.preferences.zoom = std::clamp(factor, SmallestZoom, LargestZoom);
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
    state.preferences.shapesOnBalls = shown;
}

} // namespace fizzlebead
