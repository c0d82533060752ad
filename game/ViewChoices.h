// How the player views the game: the zoom factor of every window and the
// shapes drawn on the balls. Both are preferences kept in the saved game.
#pragma once

#include "GameState.h"

namespace fizzlebead {

constexpr int SmallestZoom = 1;
constexpr int LargestZoom = 4;

// 1 to 4.
int ZoomFactor(const GameState& state);
// Keeps the factor within 1 to 4.
void SetZoomFactor(GameState& state, int factor);

bool CanZoomIn(const GameState& state);
bool CanZoomOut(const GameState& state);

bool ShowsShapes(const GameState& state);
void SetShapesOnBalls(GameState& state, bool shown);

} // namespace fizzlebead
