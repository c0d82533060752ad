#include "ColumnQueue.h"

namespace fizzlebead {

void QueueColumnRefill(GameState& state, RandomSource& random, int position, RefillOrder order) {
    QueueColumn& column = state.ColumnQueue[position];
    const int height = random.Random(11) + 1;
    const int firstBall = QueueCells + 1 - height;
    if (order == RefillOrder::TopDown) {
        for (int cell = 1; cell < firstBall; ++cell)
            column[cell] = EmptyCell;
        for (int cell = firstBall; cell <= QueueCells; ++cell)
            column[cell] = RandomColour(random);
    } else {
        for (int cell = QueueCells; cell >= firstBall; --cell)
            column[cell] = RandomColour(random);
        for (int cell = 1; cell < firstBall; ++cell)
            column[cell] = EmptyCell;
    }
}

void LoadPreview(GameState& state) {
    state.PreviewCount = 0;
    for (int cell = 1; cell <= QueueCells; ++cell) {
        state.PreviewColumn[cell] = state.ColumnQueue[state.QueueHead][cell];
        if (state.PreviewColumn[cell] != EmptyCell)
            ++state.PreviewCount;
    }
}

void AdvanceQueue(GameState& state, RandomSource& random, int steps) {
    state.QueueHead = RingPosition(state.QueueHead, steps);
    LoadPreview(state);
    QueueColumnRefill(state, random, RingPosition(state.QueueHead, 10));
}

} // namespace fizzlebead
