/*
 * Keeps the ring of queued columns filled ahead of the head. AdvanceQueue moves the head, copies
 * the column there into the preview and refills a place further on, from the numbered feed or from
 * random draws.
 */
#include "ColumnQueue.h"

#include "BoardNumbers.h"

namespace fizzlebead {

void QueueColumnRefill(GameState& state, RandomSource& random, int position, RefillOrder order) {
    FillQueueColumn(state.position.queue[position], random, order);
}

void FillQueueColumn(QueueColumn& column, RandomSource& random, RefillOrder order) {
    // One draw sets the height and one more follows for each ball. A height of 3 makes firstBall
    // QueueCells - 2, so the last three cells are filled.
    const int height = random.Random(11) + 1;
    const int firstBall = QueueCells + 1 - height;
    if (order == RefillOrder::TopDown) {
        for (int cell = 1; cell < firstBall; ++cell)
            column[cell] = EmptyCell;
        for (int cell = firstBall; cell <= QueueCells; ++cell)
            column[cell] = RandomColour(random);
    } else {
        // Both branches fill the same cells, but the draws land in opposite order, so swapping
        // them would change the columns a given random sequence yields.
        for (int cell = QueueCells; cell >= firstBall; --cell)
            column[cell] = RandomColour(random);
        for (int cell = 1; cell < firstBall; ++cell)
            column[cell] = EmptyCell;
    }
}

void LoadPreview(GameState& state) {
    state.position.previewCount = 0;
    for (int cell = 1; cell <= QueueCells; ++cell) {
        state.position.preview[cell] = state.position.queue[state.position.queueHead][cell];
        if (state.position.preview[cell] != EmptyCell)
            ++state.position.previewCount;
    }
}

void AdvanceQueue(GameState& state, RandomSource& random, int steps) {
    state.position.queueHead = RingPosition(state.position.queueHead, steps);
    LoadPreview(state);
    // With the head moved to 21, ten further is 31, which wraps to 9.
    const int refilled = RingPosition(state.position.queueHead, 10);
    if (state.game.boardNumber == 0) {
        QueueColumnRefill(state, random, refilled);
        return;
    }
    state.position.columnsEntered += steps;
    // The head holds the feed's column number columnsEntered, counted from 0, so the place ten
    // after it takes that plus 10. After the first column has entered this is 11, the one
    // following the eleven dealt at the start.
    RefillFromFeed(state, refilled, int64_t{state.position.columnsEntered} + 10);
}

} // namespace fizzlebead
