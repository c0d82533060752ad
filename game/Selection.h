// Highlighting a block of balls and taking the highlight away again: the
// steps of a release on the board (Release.h).
#pragma once

#include <cstdint>

#include "GameState.h"

namespace fizzlebead {

// Whether (column, row) holds a ball that touches a ball of its own colour on
// its left, right, top or bottom, so that its block can be highlighted.
// Diagonal contact does not count; any column and row is safe.
bool CanSelect(const GameState& state, int column, int row);

// Highlights the block of the ball at (ClickColumn, ClickRow): marks it in
// marks, shows the highlight, counts its balls and places the points bubble.
// Does nothing unless that ball touches a ball of its colour and nothing is
// highlighted yet.
void SelectBlock(GameState& state);

// BubbleLeft/BubbleTop: 25 pixels above and left of the origin of the block's
// top row's leftmost ball, kept at least 5 from the left and 2 from the top.
void PlacePointsBubble(GameState& state);

// Takes the highlight away: no marks, not shown, a count of 0.
// Nothing else changes.
void CancelSelection(GameState& state);

// Whole points for bursting a block of `count` balls.
constexpr int32_t BlockPoints(int32_t count) {
    return count * (count - 1);
}

} // namespace fizzlebead
