// Thousands of games of random legal moves in every style, checking the
// board after every burst and that undo takes each burst back exactly.
#include <vector>

#include <gtest/gtest.h>

#include "Burst.h"
#include "NewGame.h"
#include "Release.h"
#include "StartUp.h"
#include "Undo.h"

namespace fizzlebead {
namespace {

// Optimised builds play thousands of games per style in well under a second;
// unoptimised, sanitised builds are some twenty times slower and play fewer.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int GamesPerStyle = 1500;
#else
// Sanitised builds take this branch even when NDEBUG is defined.
constexpr int GamesPerStyle = 200;
#endif
constexpr int MovesPerGame = 400; // the feeding styles could go on for long

// The board and the marks read through plain pointers: these checks run
// after every one of many thousand bursts, also in unoptimised builds.
static_assert(sizeof(BoardCells) == sizeof(int32_t) * (Columns + 2) * (FullRows + 2));
// Number of cells stored per column, including a border cell at each end. It is the step between
// the same row of two neighbouring columns.
constexpr int Stride = FullRows + 2;

// A view that owns nothing, so the GameState it was made from must outlive it. Cells are laid out
// column after column: (3, 5) is at 3 × 14 + 5 = 47. Nothing checks the range, so callers keep
// column within 0 to Columns + 1 and row within 0 to FullRows + 1.
struct Grid {
    const int32_t* cells;
    int32_t at(int column, int row) const { return cells[column * Stride + row]; }
};

Grid BoardOf(const GameState& state) {
    return {state.position.board[0].data()};
}
Grid MarksOf(const GameState& state) {
    return {state.highlight.marked[0].data()};
}

int BallsInPlay(const GameState& state) {
    const Grid board = BoardOf(state);
    int balls = 0;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            balls += board.at(column, row) != EmptyCell;
    }
    return balls;
}

// Returns the first broken rule of a board just left by a burst, or "".
std::string BrokenBoardRule(const GameState& state) {
    const Grid board = BoardOf(state);
    const Grid marks = MarksOf(state);
    const int rows = state.position.rowsInPlay;
    // This loop includes the border and, in the 11-row styles, row 12. The neighbour checks
    // elsewhere read those cells and rely on them being empty.
    for (int column = 0; column <= Columns + 1; ++column) {
        for (int row = 0; row <= FullRows + 1; ++row) {
            const bool inPlay = column >= 1 && column <= Columns && row >= 1 && row <= rows;
            if (!inPlay && board.at(column, row) != EmptyCell)
                return "a ball outside play";
            if (marks.at(column, row) != 0)
                return "a mark left";
        }
    }
    for (int column = 1; column <= Columns; ++column) {
        // Stops one row short, because the bottom row rests on the edge of the board.
        for (int row = 1; row < rows; ++row) {
            if (board.at(column, row) != EmptyCell && board.at(column, row + 1) == EmptyCell)
                return "a ball hangs over an empty cell";
        }
    }
    // In these two styles whole columns close up to the right, so it is enough to look at the
    // bottom cell. That holds because the loop above has already ruled out hanging balls: an empty
    // bottom cell means an empty column.
    const int32_t style = state.game.style;
    if (style == Standard || style == Continuous) {
        for (int column = 1; column < Columns; ++column) {
            if (board.at(column, rows) != EmptyCell && board.at(column + 1, rows) == EmptyCell)
                return "an empty column right of a full one";
        }
    } else {
        // In the other styles each row closes up to the right by itself, so every row has to be
        // looked at.
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column < Columns; ++column) {
                if (board.at(column, row) != EmptyCell && board.at(column + 1, row) == EmptyCell)
                    return "a row not packed to the right";
            }
        }
    }
    if (FeedsColumns(style)) {
        for (int column = 1; column <= Columns; ++column) {
            // After feeding, each column must have at least one ball, and again the bottom cell
            // speaks for the whole column.
            if (board.at(column, rows) == EmptyCell)
                return "an empty column left unfed";
        }
        if (state.position.preview != state.position.queue[state.position.queueHead])
            return "the preview is not the queue head's column";
    }
    return "";
}

// Whether the highlighted block is one colour, holds the clicked ball and
// has no neighbour of its colour left out. Row 12 of the 11-row styles is
// empty (checked above), so the board's border reads right.
bool BlockIsWhole(const GameState& state) {
    const Grid board = BoardOf(state);
    const Grid marks = MarksOf(state);
    // The clicked cell gives the reference colour, so this must run after a release that selected
    // a block and before the burst clears it.
    const int32_t colour = board.at(state.highlight.clickColumn, state.highlight.clickRow);
    if (marks.at(state.highlight.clickColumn, state.highlight.clickRow) != 1)
        return false;
    int marked = 0;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (marks.at(column, row) != 1)
                continue;
            ++marked;
            if (board.at(column, row) != colour)
                return false;
            // Stepping off the board lands in the border, whose empty cells never equal a ball's
            // colour, so no range check is needed.
            const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : next) {
                const int c = column + step[0];
                const int r = row + step[1];
                if (board.at(c, r) == colour && marks.at(c, r) != 1)
                    return false;
            }
        }
    }
    // The marks found must agree with the stored count, and a block has at least two balls.
    return marked == state.highlight.count && marked >= 2;
}

struct Cell {
    int column, row;
};

// The balls that touch a ball of their colour.
std::vector<Cell> Selectable(const GameState& state) {
    const Grid board = BoardOf(state);
    std::vector<Cell> cells;
    cells.reserve(Columns * FullRows);
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            const int32_t colour = board.at(column, row);
            // Without the test for an empty cell, a gap next to another gap or to the border would
            // count as a matching pair.
            if (colour != EmptyCell &&
                (board.at(column + 1, row) == colour || board.at(column - 1, row) == colour ||
                 board.at(column, row + 1) == colour || board.at(column, row - 1) == colour))
                cells.push_back({column, row});
        }
    }
    return cells;
}

// Needs a highlighted block, since the draw picks an index from 0 to size − 1 and an empty list
// has none. Any ball of the block may be clicked to burst it, so the second click need not be on
// the first ball.
Cell AnyMarkedCell(const GameState& state, RandomSource& random) {
    const Grid marks = MarksOf(state);
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(state.highlight.count));
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (marks.at(column, row) == 1)
                cells.push_back({column, row});
        }
    }
    return cells[random.Random(static_cast<int32_t>(cells.size()))];
}

// The state after the burst is taken by value, so undo works on a copy and the game goes on from
// the burst. The random source is not rewound.
void ExpectUndoRestores(GameState afterBurst, const GameState& beforeBurst) {
    Undo(afterBurst);
    ASSERT_EQ(afterBurst.position.board, beforeBurst.position.board);
    ASSERT_EQ(afterBurst.position.score, beforeBurst.position.score);
    ASSERT_EQ(afterBurst.position.queueHead, beforeBurst.position.queueHead);
    ASSERT_EQ(afterBurst.position.preview, beforeBurst.position.preview);
    ASSERT_EQ(afterBurst.position.previewCount, beforeBurst.position.previewCount);
}

// Plays one full move as two releases, the first selecting and the second bursting. A failed
// ASSERT leaves only this function, so the caller has to check for failure itself.
void PlayOneMove(GameState& state, RandomSource& random, const std::vector<Cell>& choices) {
    const Cell first = choices[random.Random(static_cast<int32_t>(choices.size()))];
    ASSERT_EQ(ReleaseOnCell(state, random, first.column, first.row).action, ReleaseAction::Select);
    ASSERT_TRUE(BlockIsWhole(state));
    const Cell second = AnyMarkedCell(state, random);

    // Both values are taken between the two releases: the burst resets the count to 0, and undo
    // has to lead back to exactly this position.
    const GameState before = state;
    const int32_t n = state.highlight.count;
    const ReleaseOutcome release = ReleaseOnCell(state, random, second.column, second.row);
    ASSERT_EQ(release.action, ReleaseAction::Burst);
    const BurstOutcome& outcome = release.burst;

    ASSERT_EQ(outcome.count, n);
    ASSERT_EQ(static_cast<int32_t>(outcome.burst.size()), n);
    // A block of 3 scores 3 × 2 = 6 points, which is 600 in the stored hundredths.
    ASSERT_EQ(state.position.score, before.position.score + 100 * n * (n - 1));
    ASSERT_EQ(state.position.score % 100, 0);
    ASSERT_EQ(BrokenBoardRule(state), "");
    ASSERT_EQ(state.highlight.shown, 0);
    ASSERT_EQ(state.highlight.count, 0);
    // The feeding styles may bring in new columns after the burst, so there the number of balls
    // need not drop by n.
    if (!FeedsColumns(state.game.style)) {
        ASSERT_EQ(BallsInPlay(state), BallsInPlay(before) - n);
    }
    // Undo is offered exactly while a move remains. The burst that ends the game leaves none,
    // which is why the undo check below is skipped then.
    ASSERT_EQ(state.position.undoAvailable, !Selectable(state).empty());
    ASSERT_EQ(outcome.gameOver, !state.position.undoAvailable);
    if (state.position.undoAvailable) {
        ExpectUndoRestores(state, before);
    }
}

TEST(SelfPlay, RandomGamesKeepTheBoardSoundAndUndoExact) {
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE("style " + std::to_string(style));
        // The seed is fixed and differs by style, so a failing run can be repeated exactly.
        SeededRandom random(20240 + static_cast<uint64_t>(style));
        GameState state;
        state.preferences.nextStyle = style;
        state.game.style = style;
        state.preferences.playSounds = 1;
        state.preferences.displayBursts = 1;
        // The state is first prepared as on loading and then replaced by a fresh deal. The
        // statistics are read only inside the loop, so whatever this first NewGame counts does not
        // matter.
        RestoreLoadedGame(state, random, true);
        NewGame(state, random);
        int gamesOver = 0;
        for (int game = 0; game < GamesPerStyle; ++game) {
            for (int move = 0; move < MovesPerGame; ++move) {
                const std::vector<Cell> choices = Selectable(state);
                if (choices.empty())
                    break;
                PlayOneMove(state, random, choices);
                // Stops the whole test at the first broken move, as playing on from a faulty board
                // would only bury the cause under further failures.
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            // Adds 1 for a game that ran out of moves and 0 for one cut off by the move limit.
            gamesOver += !HasMoveLeft(state);
            // Read before the next call, which books the game just played. The count must rise by
            // exactly one, whether the game ended or was cut off, so a finished game is not booked
            // twice.
            const int32_t played = state.statistics[style].gamesPlayed;
            NewGameAfterGameOver(state, random);
            ASSERT_EQ(state.statistics[style].gamesPlayed, played + 1);
        }
        // Guards against a run in which most games hit the move limit and the end of a game is
        // hardly tested. With 200 games, at least 101 must finish.
        EXPECT_GT(gamesOver, GamesPerStyle / 2);
    }
}

} // namespace
} // namespace fizzlebead
