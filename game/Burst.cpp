#include "Burst.h"

#include "Collapse.h"
#include "Selection.h"
#include "Undo.h"

namespace fizzlebead {

namespace {

std::vector<BurstCell> EmptyMarkedCells(GameState& state) {
    std::vector<BurstCell> burst;
    burst.reserve(static_cast<size_t>(state.SelectedCount));
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (state.Selection[column][row] == 1) {
                burst.push_back({column, row, state.Board[column][row]});
                state.Board[column][row] = EmptyCell;
            }
        }
    }
    return burst;
}

} // namespace

Cue BurstCue(int32_t count) {
    return BigBurst(count) ? Cue::Pop2 : Cue::Pop1;
}

BurstOutcome BurstBlock(GameState& state, RandomSource& random) {
    BurstOutcome outcome;
    if (state.SelectionShown != 1)
        return outcome;

    const int32_t count = state.SelectedCount;
    TakeUndoSnapshot(state);
    outcome.count = count;
    outcome.big = BigBurst(count);
    outcome.showBursts = state.flag(DisplayBursts);
    if (outcome.showBursts) {
        outcome.shownUnderBursts = state;
        CancelSelection(*outcome.shownUnderBursts);
    }
    outcome.burst = EmptyMarkedCells(state);
    outcome.cue = BurstCue(count);

    DropBalls(state);
    CloseUpBoard(state, random);

    state.Score += 100 * BlockPoints(count);
    CancelSelection(state);

    state.UndoAvailable = HasMoveLeft(state);
    if (!state.UndoAvailable) {
        outcome.gameOver = true;
        outcome.report = ShowGameOver(state);
    }
    return outcome;
}

bool HasMoveLeft(const GameState& state) {
    // Touching is mutual, so looking right and down from every ball finds
    // every pair. Cells beyond column 11 and row RowsInPlay are out of play.
    const int rows = state.RowsInPlay;
    for (int column = 1; column <= Columns; ++column) {
        const auto& cells = state.Board[column];
        const auto& right = state.Board[column + 1];
        for (int row = 1; row <= rows; ++row) {
            const int32_t colour = cells[row];
            if (colour == EmptyCell)
                continue;
            if ((column < Columns && right[row] == colour) ||
                (row < rows && cells[row + 1] == colour))
                return true;
        }
    }
    return false;
}

} // namespace fizzlebead
