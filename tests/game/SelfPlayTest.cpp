// Thousands of games of random legal moves in every style, checking the
// board after every burst and that undo takes each burst back exactly.
#include <vector>

#include <gtest/gtest.h>

#include "Burst.h"
#include "NewGame.h"
#include "Selection.h"
#include "StartUp.h"
#include "Undo.h"

namespace fizzlebead {
namespace {

constexpr int GamesPerStyle = 1000;
constexpr int MovesPerGame = 400; // the feeding styles could go on for long

int BallsInPlay(const GameState& state) {
    int balls = 0;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row)
            balls += state.Board[column][row] != EmptyCell;
    }
    return balls;
}

// Returns the first broken rule of a board just left by a burst, or "".
std::string BrokenBoardRule(const GameState& state) {
    const int rows = state.RowsInPlay;
    for (int column = 0; column <= Columns + 1; ++column) {
        for (int row = 0; row <= FullRows + 1; ++row) {
            const bool inPlay = column >= 1 && column <= Columns && row >= 1 && row <= rows;
            if (!inPlay && state.Board[column][row] != EmptyCell)
                return "a ball outside play";
            if (state.Selection[column][row] != 0)
                return "a mark left";
        }
    }
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row < rows; ++row) {
            if (state.Board[column][row] != EmptyCell && state.Board[column][row + 1] == EmptyCell)
                return "a ball hangs over an empty cell";
        }
    }
    const int32_t style = state.style();
    if (style == Standard || style == Continuous) {
        for (int column = 1; column < Columns; ++column) {
            if (state.Board[column][rows] != EmptyCell &&
                state.Board[column + 1][rows] == EmptyCell)
                return "an empty column right of a full one";
        }
    } else {
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column < Columns; ++column) {
                if (state.Board[column][row] != EmptyCell &&
                    state.Board[column + 1][row] == EmptyCell)
                    return "a row not packed to the right";
            }
        }
    }
    if (FeedsColumns(style)) {
        for (int column = 1; column <= Columns; ++column) {
            if (state.Board[column][rows] == EmptyCell)
                return "an empty column left unfed";
        }
        if (state.PreviewColumn != state.ColumnQueue[state.QueueHead])
            return "the preview is not the queue head's column";
    }
    return "";
}

// Whether the highlighted block is one colour, connected to the clicked
// ball, and has no neighbour of its colour left out.
bool BlockIsWhole(const GameState& state) {
    const int32_t colour = state.Board[state.ClickColumn][state.ClickRow];
    int marked = 0;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (state.Selection[column][row] != 1)
                continue;
            ++marked;
            if (state.Board[column][row] != colour)
                return false;
            const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : next) {
                const int c = column + step[0];
                const int r = row + step[1];
                if (CellAt(state, c, r) == colour && !MarkedAt(state, c, r))
                    return false;
            }
        }
    }
    return marked == state.SelectedCount && marked >= 2;
}

struct Cell {
    int column, row;
};

std::vector<Cell> Selectable(const GameState& state) {
    std::vector<Cell> cells;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (CanSelect(state, column, row))
                cells.push_back({column, row});
        }
    }
    return cells;
}

Cell AnyMarkedCell(const GameState& state, RandomSource& random) {
    std::vector<Cell> cells;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (state.Selection[column][row] == 1)
                cells.push_back({column, row});
        }
    }
    return cells[random.Random(static_cast<int32_t>(cells.size()))];
}

void ExpectUndoRestores(GameState afterBurst, const GameState& beforeBurst) {
    Undo(afterBurst);
    ASSERT_EQ(afterBurst.Board, beforeBurst.Board);
    ASSERT_EQ(afterBurst.Score, beforeBurst.Score);
    ASSERT_EQ(afterBurst.QueueHead, beforeBurst.QueueHead);
    ASSERT_EQ(afterBurst.PreviewColumn, beforeBurst.PreviewColumn);
    ASSERT_EQ(afterBurst.PreviewCount, beforeBurst.PreviewCount);
}

void PlayOneMove(GameState& state, RandomSource& random, const std::vector<Cell>& choices) {
    const Cell first = choices[random.Random(static_cast<int32_t>(choices.size()))];
    ASSERT_EQ(ReleaseOnCell(state, first.column, first.row), ReleaseAction::Select);
    SelectBlock(state);
    ASSERT_TRUE(BlockIsWhole(state));
    const Cell second = AnyMarkedCell(state, random);
    ASSERT_EQ(ReleaseOnCell(state, second.column, second.row), ReleaseAction::Burst);

    const GameState before = state;
    const int32_t n = state.SelectedCount;
    const BurstOutcome outcome = BurstBlock(state, random);

    ASSERT_EQ(outcome.count, n);
    ASSERT_EQ(static_cast<int32_t>(outcome.burst.size()), n);
    ASSERT_EQ(state.Score, before.Score + 100 * n * (n - 1));
    ASSERT_EQ(state.Score % 100, 0);
    ASSERT_EQ(BrokenBoardRule(state), "");
    ASSERT_EQ(state.SelectionShown, 0);
    ASSERT_EQ(state.SelectedCount, 0);
    if (!FeedsColumns(state.style())) {
        ASSERT_EQ(BallsInPlay(state), BallsInPlay(before) - n);
    }
    ASSERT_EQ(state.UndoAvailable, HasMoveLeft(state));
    ASSERT_EQ(outcome.gameOver, !state.UndoAvailable);
    if (state.UndoAvailable) {
        ExpectUndoRestores(state, before);
    }
}

TEST(SelfPlay, RandomGamesKeepTheBoardSoundAndUndoExact) {
    for (const int32_t style : {Standard, Continuous, Shifter, MegaShift}) {
        SCOPED_TRACE("style " + std::to_string(style));
        SeededRandom random(20240 + static_cast<uint64_t>(style));
        GameState state;
        state.GameVars[NextStyle] = style;
        state.GameVars[CurrentStyle] = style;
        state.GameVars[PlaySounds] = 1;
        state.GameVars[DisplayBursts] = 1;
        RestoreLoadedGame(state, random, true);
        NewGame(state, random);
        int gamesOver = 0;
        for (int game = 0; game < GamesPerStyle; ++game) {
            for (int move = 0; move < MovesPerGame; ++move) {
                const std::vector<Cell> choices = Selectable(state);
                if (choices.empty())
                    break;
                PlayOneMove(state, random, choices);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            gamesOver += !HasMoveLeft(state);
            state.GameVars[GameInProgress] = 0;
            const int32_t played = state.GameVars[GamesPlayed(style)];
            NewGame(state, random);
            ASSERT_EQ(state.GameVars[GamesPlayed(style)], played + 1);
        }
        EXPECT_GT(gamesOver, GamesPerStyle / 2);
    }
}

} // namespace
} // namespace fizzlebead
