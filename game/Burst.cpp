/*
 * Plays one whole move on the highlighted block and reports what the screen and sound need to show
 * it. BurstBlock empties the marked cells, lets the rest fall and close up, scores the block, and
 * then asks HasMoveLeft whether the game goes on. The state is changed in place, while the outcome
 * carries copies of what the move wipes out: the burst balls and, when wanted, the board before
 * it.
 */
#include "Burst.h"

#include "Collapse.h"
#include "Selection.h"
#include "Undo.h"

namespace fizzlebead {

namespace {

std::vector<BurstCell> EmptyMarkedCells(GameState& state) {
    std::vector<BurstCell> burst;
    burst.reserve(static_cast<size_t>(state.highlight.count));
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (state.highlight.marked[column][row] == 1) {
                // The colour is saved before the cell is emptied, since the burst pictures need it
                // afterwards.
                burst.push_back({column, row, state.position.board[column][row]});
                state.position.board[column][row] = EmptyCell;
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
    if (!state.highlight.shown)
        return outcome;

    const int32_t count = state.highlight.count;
    // The snapshot has to precede every change to the board and score, or undo would bring back a
    // half-played move.
    TakeUndoSnapshot(state);
    outcome.count = count;
    outcome.big = BigBurst(count);
    outcome.showBursts = state.preferences.displayBursts;
    if (outcome.showBursts) {
        // Copied while the block is still on the board; only the copy loses its highlight here, as
        // EmptyMarkedCells still needs the marks in `state`.
        outcome.shownUnderBursts = state;
        CancelSelection(*outcome.shownUnderBursts);
    }
    outcome.burst = EmptyMarkedCells(state);
    outcome.cue = BurstCue(count);

    // The fall comes first because closing up judges a column by its bottom cell.
    DropBalls(state);
    CloseUpBoard(state, random);

    // The score is held in hundredths of a point: a block worth 42 points adds 4200.
    state.position.score += 100 * BlockPoints(count);
    CancelSelection(state);

    // Checked only after the closing up, as shifted or newly fed columns can bring equal colours
    // together.
    state.position.undoAvailable = HasMoveLeft(state);
    if (!state.position.undoAvailable) {
        outcome.gameOver = true;
        outcome.report = ShowGameOver(state);
    }
    return outcome;
}

bool HasMoveLeft(const GameState& state) {
    // Touching is mutual, so looking right and down from every ball finds
    // every pair. Cells beyond column 11 and row rowsInPlay are out of play.
    const int rows = state.position.rowsInPlay;
    for (int column = 1; column <= Columns; ++column) {
        const auto& cells = state.position.board[column];
        const auto& right = state.position.board[column + 1];
        for (int row = 1; row <= rows; ++row) {
            const int32_t colour = cells[row];
            if (colour == EmptyCell)
                continue;
            // The bounds are tested before the colours, so whatever lies past the last column or
            // row cannot count as a pair.
            if ((column < Columns && right[row] == colour) ||
                (row < rows && cells[row + 1] == colour))
                return true;
        }
    }
    return false;
}

} // namespace fizzlebead
