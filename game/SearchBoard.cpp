/*
 * Plays bursts on a small copy of the board. FindMoves labels the blocks, and Burst removes one by
 * its label, drops the balls, closes up in the order the style gives and adds the points. The
 * labels describe the board as it was searched, so FindMoves must run again after each burst. Zero
 * means an empty cell throughout.
 */
#include "SearchBoard.h"

#include <algorithm>

namespace fizzlebead {

SearchBoard SearchBoard::Of(const GameState& state) {
    SearchBoard board;
    // At least one row and at most FullRows, so that rows - 1 is a valid index wherever the bottom
    // cell is read.
    board.rows = static_cast<int8_t>(std::clamp(state.position.rowsInPlay, 1, FullRows));
    board.style = static_cast<int8_t>(state.game.style);
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= board.rows; ++row) {
            const int32_t colour = state.position.board[column][row];
            // Values outside the colours become empty here, before the narrowing to a byte could
            // turn them into some other colour.
            board.cell[column - 1][row - 1] =
                colour >= 1 && colour <= ColourCount ? static_cast<uint8_t>(colour) : 0;
        }
    }
    return board;
}

int SearchBoard::FindMoves(SearchMoves& moves) const {
    moves.label.fill(0);
    moves.count = 0;
    // A cell is labelled before it is pushed, so it enters at most once and SearchCells slots are
    // enough.
    std::array<uint8_t, SearchCells> pending;
    int groups = 0;
    int balls = 0;
    // Columns left to right, each from the top: a block is first met at its
    // leftmost column's top ball, the cell that names it.
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const uint8_t colour = cell[column][row];
            const int start = column * FullRows + row;
            // A non-zero label means the ball was already reached from an earlier cell of its
            // block.
            if (colour == 0 || moves.label[start] != 0)
                continue;
            const auto group = static_cast<uint8_t>(++groups);
            moves.label[start] = group;
            int waiting = 0;
            int size = 0;
            pending[waiting++] = static_cast<uint8_t>(start);
            while (waiting > 0) {
                const int at = pending[--waiting];
                ++size;
                const int c = at / FullRows;
                const int r = at % FullRows;
                auto visit = [&](int nc, int nr) {
                    const int next = nc * FullRows + nr;
                    if (cell[nc][nr] == colour && moves.label[next] == 0) {
                        moves.label[next] = group;
                        pending[waiting++] = static_cast<uint8_t>(next);
                    }
                };
                // This board has no empty border around it, so each neighbour is checked against
                // the edges before it is read.
                if (c + 1 < Columns)
                    visit(c + 1, r);
                if (c > 0)
                    visit(c - 1, r);
                if (r + 1 < rows)
                    visit(c, r + 1);
                if (r > 0)
                    visit(c, r - 1);
            }
            // A lone ball keeps its label and counts towards the total, but is not a move. Two
            // balls at least to a move also keep the list within SearchCells / 2 entries.
            if (size >= 2) {
                moves.move[moves.count++] = {static_cast<uint8_t>(column + 1),
                                             static_cast<uint8_t>(row + 1), colour,
                                             static_cast<uint8_t>(size), group};
            }
            balls += size;
        }
    }
    return balls;
}

void SearchBoard::Burst(const SearchMoves& moves, const SearchMove& move,
                        std::span<const SearchColumn> columns) {
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (moves.label[column * FullRows + row] == move.label)
                cell[column][row] = 0;
        }
    }
    // The balls must fall before the closing steps, which take an empty bottom cell to mean an
    // empty column.
    DropBalls();
    for (const CloseUpStep step : ClosingUp(style)) {
        switch (step) {
        case CloseUpStep::NoStep:
            break;
        case CloseUpStep::CloseColumnsRight:
            CloseColumnsRight();
            break;
        case CloseUpStep::ShiftRowsRight:
            ShiftRowsRight();
            break;
        case CloseUpStep::FeedColumns:
            FeedColumns(columns);
            break;
        }
    }
    // The size was recorded by FindMoves, so the points do not depend on the cells just cleared; 5
    // balls score 5 * 4 = 20.
    score += BlockPoints(move.size);
}

void SearchBoard::DropBalls() {
    for (auto& balls : cell) {
        // The next cell to fill, counted from the bottom. It is never above the cell being read,
        // so no unread ball is overwritten. With four rows, 3 0 2 0 from the top becomes 0 0 3 2.
        int free = rows - 1;
        for (int row = rows - 1; row >= 0; --row) {
            if (balls[row] != 0)
                balls[free--] = balls[row];
        }
        for (int row = free; row >= 0; --row)
            balls[row] = 0;
    }
}

void SearchBoard::CloseColumnsRight() {
    int free = Columns - 1;
    for (int column = Columns - 1; column >= 0; --column) {
        if (cell[column][rows - 1] == 0)
            continue;
        if (column != free)
            cell[free] = cell[column];
        --free;
    }
    // The columns left of the last one placed may still hold copies of what was moved, so they are
    // emptied.
    for (int column = free; column >= 0; --column)
        cell[column].fill(0);
}

// Packs each row to the right by itself, keeping the order of its balls: 2 0 3 0 becomes 0 0 2 3.
// As the balls have fallen, no row holds more than the row below it, so no gaps open under a ball.
void SearchBoard::ShiftRowsRight() {
    for (int row = 0; row < rows; ++row) {
        int free = Columns - 1;
        for (int column = Columns - 1; column >= 0; --column) {
            if (cell[column][row] != 0)
                cell[free--][row] = cell[column][row];
        }
        for (int column = free; column >= 0; --column)
            cell[column][row] = 0;
    }
}

void SearchBoard::FeedColumns(std::span<const SearchColumn> columns) {
    if (columns.empty())
        return;
    const int copied = std::min<int>(rows, QueueCells);
    // Columns are visited left to right, so the leftmost empty one takes the next column of the
    // feed.
    for (auto& balls : cell) {
        if (balls[rows - 1] != 0)
            continue;
        // The remainder wraps the feed: with 1200 columns, fed 1200 takes column 0 again. The
        // early return above keeps the divisor from being zero.
        const SearchColumn& next = columns[static_cast<size_t>(fed) % columns.size()];
        std::copy_n(next.begin(), copied, balls.begin());
        ++fed;
    }
}

int SearchBoard::Balls() const {
    int balls = 0;
    for (const auto& column : cell) {
        for (int row = 0; row < rows; ++row)
            balls += column[row] != 0;
    }
    return balls;
}

int32_t SearchBoard::ScoreWithBonus() const {
    // An empty board adds 100, three balls add 40, and five or more add nothing.
    return score + std::max(0, 100 - 20 * Balls());
}

} // namespace fizzlebead
