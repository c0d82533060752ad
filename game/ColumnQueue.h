// The ring of 22 queued columns that feeds Continuous and MegaShift games,
// and the preview column taken from it.
#pragma once

#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// The order in which a refill draws the colours of its balls. Start-up draws
// them from the top ball downwards; feeding and New Game from the bottom up.
enum class RefillOrder { TopDown, BottomUp };

// Refills queue[position] with a random column of 1 to 11 balls resting
// at its bottom: the height first, then the colours.
void QueueColumnRefill(GameState& state, RandomSource& random, int position,
                       RefillOrder order = RefillOrder::BottomUp);
void FillQueueColumn(QueueColumn& column, RandomSource& random,
                     RefillOrder order = RefillOrder::BottomUp);

// preview := queue[queueHead]; previewCount := its balls.
void LoadPreview(GameState& state);

// Moves QueueHead on by steps in the ring, loads the preview and refills the
// position ten after the new head: from the feed of a numbered game, else
// from the random source.
void AdvanceQueue(GameState& state, RandomSource& random, int steps);

// The position `offset` places after `position` in the ring of 22.
constexpr int RingPosition(int position, int offset) {
    int p = position + offset;
    while (p > QueuePositions)
        p -= QueuePositions;
    return p;
}

} // namespace fizzlebead
