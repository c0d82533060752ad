// Plays the same random boards to the end in each style in several ways and
// prints one table of the final scores (breaker bonus included, whole
// points): random blocks, greedy (always the largest block), hint after hint
// at the normal effort and at thirty times it (about two seconds a move),
// par (the hint's search knowing every column that will enter, in all its
// slices, as the game gives it when the search has finished), and the bound
// no play can pass: the sum over colours of c × (c − 1) for c
// balls of that colour, plus the clearing bonus. In Continuous and MegaShift
// the bound counts every ball the fast hint's game saw, fed columns included.
//
//   bench_hint [--boards N] [--slow-boards N] [--styles 1234]
//
// The defaults play 1000 boards per style each way, which takes days on a
// small machine; choose smaller samples there and report them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Burst.h"
#include "EndOfGame.h"
#include "FreshGame.h"
#include "GameDriver.h"
#include "Hint.h"
#include "Par.h"
#include "Selection.h"
#include "Texts.h"

using namespace fizzlebead;

namespace {

// The processor time of this thread: other programs on a shared machine
// do not count, so the figures say what the search itself costs.
double ThreadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Block {
    int column, row, count;
};

std::vector<Block> Blocks(const GameState& state) {
    std::vector<Block> blocks;
    GameState probe = state;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (probe.highlight.marked[column][row] == 2 || !CanSelect(probe, column, row))
                continue;
            probe.highlight.clickColumn = column;
            probe.highlight.clickRow = row;
            GameState marked = probe;
            SelectBlock(marked);
            blocks.push_back({column, row, marked.highlight.count});
            for (int c = 1; c <= Columns; ++c)
                for (int r = 1; r <= state.position.rowsInPlay; ++r)
                    if (marked.highlight.marked[c][r] == 1)
                        probe.highlight.marked[c][r] = 2;
        }
    }
    return blocks;
}

struct Player {
    const char* name;
    enum Kind { Random, Greedy, Hinted, Par } kind;
    int64_t work;
    int boards;
};

struct Game {
    int32_t final = 0; // whole points, bonus included
    int32_t bound = 0;
};

// The bound over the balls a game saw: the board it began with and every
// column fed in.
struct BallTally {
    std::array<int64_t, ColourCount + 1> balls{};
    void Add(int32_t colour) {
        if (colour >= 1 && colour <= ColourCount)
            ++balls[colour];
    }
    int32_t Bound() const {
        int64_t bound = 100;
        for (int colour = 1; colour <= ColourCount; ++colour)
            bound += balls[colour] * (balls[colour] - 1);
        return static_cast<int32_t>(bound);
    }
};

Game Play(const Player& player, int32_t style, int board, std::vector<double>* millis) {
    GameDriver driver(std::make_unique<SeededRandom>(1000003ULL * static_cast<uint64_t>(board) +
                                                     static_cast<uint64_t>(style)));
    DealFreshGame(driver, style);
    const GameState& state = driver.State();
    if (player.kind == Player::Par) {
        // Par of the very board the others play: all its slices, timed together.
        const double start = ThreadMillis();
        int32_t par = -1;
        for (int slice = 0; slice < ParSlices; ++slice)
            par = std::max(par, ParSlice(state.game.boardNumber, style, slice));
        if (millis)
            millis->push_back(ThreadMillis() - start);
        return {par, 0};
    }
    SeededRandom choices(77ULL + static_cast<uint64_t>(board));
    BallTally tally;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            tally.Add(state.position.board[column][row]);
    // The feeding styles could go on for long; no game here comes near.
    for (int move = 0; move < 2000; ++move) {
        int column = 0, row = 0;
        if (player.kind == Player::Hinted) {
            const double start = ThreadMillis();
            const Hint hint = FindHint(state, HintSeed(state), player.work);
            if (millis)
                millis->push_back(ThreadMillis() - start);
            if (!hint.found())
                break;
            column = hint.column;
            row = hint.row;
        } else {
            const std::vector<Block> blocks = Blocks(state);
            if (blocks.empty())
                break;
            const Block* chosen =
                &blocks[static_cast<size_t>(choices.Random(static_cast<int32_t>(blocks.size())))];
            if (player.kind == Player::Greedy)
                chosen = &*std::max_element(
                    blocks.begin(), blocks.end(),
                    [](const Block& a, const Block& b) { return a.count < b.count; });
            column = chosen->column;
            row = chosen->row;
        }
        const int32_t head = state.position.queueHead;
        driver.Release(Cell{column, row});
        const GameReply burst = driver.Release(Cell{column, row});
        for (int32_t fed = head; fed != state.position.queueHead; fed = fed % QueuePositions + 1)
            for (int cell = 1; cell <= QueueCells; ++cell)
                tally.Add(state.position.queue[fed][cell]);
        if (burst.gameOver)
            break;
    }
    return {(state.position.score + BreakerBonusFor(state)) / 100, tally.Bound()};
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void Row(const char* style, const char* way, int boards, const std::vector<double>& scores,
         const std::vector<double>* millis) {
    std::printf("%-10s %-16s %6d %8.1f %8.1f %8.1f", style, way, boards, Mean(scores),
                Percentile(scores, 0.5), Percentile(scores, 0.1));
    if (millis && !millis->empty())
        std::printf(" %9.1f %9.1f", Percentile(*millis, 0.5), Percentile(*millis, 0.99));
    std::printf("\n");
    std::fflush(stdout);
}

int Option(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int boards = Option(argc, argv, "--boards", 1000);
    const int slowBoards = Option(argc, argv, "--slow-boards", 1000);
    const int styles = Option(argc, argv, "--styles", 1234);
    const int64_t work = Option(argc, argv, "--work", static_cast<int>(HintWork));

    const std::vector<Player> players{
        {"random", Player::Random, 0, boards},
        {"greedy", Player::Greedy, 0, boards},
        {"hint 100 ms", Player::Hinted, work, boards},
        {"hint 2 s", Player::Hinted, 30 * work, slowBoards},
        {"par", Player::Par, 0, boards},
    };
    std::printf("final scores in whole points; a hint's time is its thread's processor time\n");
    std::printf("%-10s %-16s %6s %8s %8s %8s %9s %9s\n", "style", "play", "boards", "mean",
                "median", "p10", "ms median", "ms p99");
    for (const char digit : std::to_string(styles)) {
        const int32_t style = digit - '0';
        if (!IsGameStyle(style))
            continue;
        const std::string styleName = StyleName(style, false);
        const char* name = styleName.c_str();
        std::vector<double> bounds;
        for (const Player& player : players) {
            if (player.boards <= 0)
                continue;
            std::vector<double> scores, millis;
            for (int board = 0; board < player.boards; ++board) {
                const bool timed = player.kind == Player::Hinted || player.kind == Player::Par;
                const Game game = Play(player, style, board, timed ? &millis : nullptr);
                scores.push_back(game.final);
                if (player.kind == Player::Hinted && player.work == work)
                    bounds.push_back(game.bound);
            }
            Row(name, player.name, player.boards, scores, millis.empty() ? nullptr : &millis);
        }
        Row(name, "bound", static_cast<int>(bounds.size()), bounds, nullptr);
    }
    return 0;
}
