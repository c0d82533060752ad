// Times the game's commands on their own, without drawing, as the windows
// give them to the driver: random self-play games in each style (random legal
// moves until none is left, then the Game Over window's hand-off), and one
// highlight-and-burst on a full board.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "GameDriver.h"
#include "Selection.h"

using namespace fizzlebead;
using Clock = std::chrono::steady_clock;

namespace {

volatile int64_t sink = 0; // keeps the work from being optimised away

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Plays one move at random; false when no move is left.
bool PlayRandomMove(GameDriver& driver, std::vector<std::pair<int, int>>& cells) {
    const GameState& state = driver.State();
    cells.clear();
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (CanSelect(state, column, row))
                cells.emplace_back(column, row);
        }
    }
    if (cells.empty())
        return false;
    const auto [column, row] = cells[driver.Random().Random(static_cast<int32_t>(cells.size()))];
    driver.Release(Cell{column, row});
    driver.Release(Cell{column, row});
    return true;
}

struct SelfPlayFigures {
    double gamesPerSecond;
    double burstsPerGame;
    double microsecondsPerMove; // choosing the move included
};

SelfPlayFigures TimeSelfPlay(int32_t style, double budgetSeconds) {
    GameDriver driver(std::make_unique<SeededRandom>(1000 + static_cast<uint64_t>(style)));
    DealFreshGame(driver, style);
    std::vector<std::pair<int, int>> cells;
    cells.reserve(Columns * FullRows);
    int64_t games = 0;
    int64_t bursts = 0;
    const Clock::time_point start = Clock::now();
    do {
        for (int game = 0; game < 100; ++game) {
            while (PlayRandomMove(driver, cells))
                ++bursts;
            sink = sink + driver.State().position.score;
            driver.GameOverClosed();
            ++games;
        }
    } while (SecondsSince(start) < budgetSeconds);
    const double seconds = SecondsSince(start);
    return {static_cast<double>(games) / seconds, static_cast<double>(bursts) / games,
            seconds * 1e6 / static_cast<double>(bursts)};
}

// Nanoseconds per copy of `board` followed, unless copyOnly, by a highlight
// and burst of the block at (column, row).
double TimeBurstOnFullBoard(const GameState& board, int column, int row, bool copyOnly) {
    GameDriver driver(std::make_unique<SeededRandom>(7));
    const int rounds = 200000;
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        driver.Load(board);
        if (!copyOnly) {
            driver.Release(Cell{column, row});
            driver.Release(Cell{column, row});
        }
        const GameState& state = driver.State();
        sink = sink + state.position.score + state.position.board[column][row];
    }
    return SecondsSince(start) * 1e9 / rounds;
}

} // namespace

int main() {
    std::printf("Random self-play (1 s per style)\n");
    std::printf("%-11s %12s %14s %12s\n", "style", "games/s", "bursts/game", "us/move");
    for (const int32_t style : EveryStyle()) {
        const SelfPlayFigures figures = TimeSelfPlay(style, 1.0);
        std::printf("%-11s %12.0f %14.1f %12.2f\n", RulesOf(style)->name, figures.gamesPerSecond,
                    figures.burstsPerGame, figures.microsecondsPerMove);
    }

    // A freshly dealt 12-row board, and the same board all in one colour.
    GameState dealt = FreshGame(Standard, 42);
    int column = 0;
    int row = 0;
    for (int c = Columns; c >= 1 && column == 0; --c) {
        for (int r = FullRows; r >= 1; --r) {
            if (CanSelect(dealt, c, r)) {
                column = c;
                row = r;
                break;
            }
        }
    }
    GameState oneColour = dealt;
    for (int c = 1; c <= Columns; ++c) {
        for (int r = 1; r <= FullRows; ++r)
            oneColour.position.board[c][r] = RedBall;
    }
    GameDriver probe(std::make_unique<SeededRandom>(42));
    probe.Load(dealt);
    probe.Release(Cell{column, row});

    const double copy = TimeBurstOnFullBoard(dealt, column, row, true);
    const double typical = TimeBurstOnFullBoard(dealt, column, row, false);
    const double whole = TimeBurstOnFullBoard(oneColour, 6, 6, false);
    std::printf("\nSelect + burst on a full Standard board (state copy of %.0f ns taken off)\n",
                copy);
    std::printf("%-28s %10s\n", "block", "ns");
    std::printf("%-28s %10.0f\n",
                (std::to_string(probe.State().highlight.count) + " balls in a dealt board").c_str(),
                typical - copy);
    std::printf("%-28s %10.0f\n", "132 balls, one colour", whole - copy);
    return 0;
}
