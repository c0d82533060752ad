// The hint's search: its copy of the rules against the game's own, its
// choice on small boards whose best line is known by trying every line,
// and that it depends only on what the player sees.
#include <algorithm>
#include <map>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "EndOfGame.h"
#include "Hint.h"
#include "NewGame.h"
#include "Releases.h"
#include "SearchBoard.h"
#include "StartUp.h"

namespace fizzlebead {
namespace {

using testing::FixedRandom;
using testing::MakeGame;
using testing::SelectAndBurst;

// A small effort keeps the tests quick; the boards here are small too.
constexpr int64_t TestWork = 400000;

struct Block {
    int column, row, count;
};

// Every block of the board, once each, named by the first of its balls met
// column by column from the top, as the search names them.
std::vector<Block> Blocks(const GameState& state) {
    std::vector<Block> blocks;
    BoardCells seen{};
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (seen[column][row] || !CanSelect(state, column, row))
                continue;
            GameState probe = state;
            probe.highlight.clickColumn = column;
            probe.highlight.clickRow = row;
            SelectBlock(probe);
            for (int c = 1; c <= Columns; ++c)
                for (int r = 1; r <= state.position.rowsInPlay; ++r)
                    seen[c][r] |= probe.highlight.marked[c][r];
            blocks.push_back({column, row, probe.highlight.count});
        }
    }
    return blocks;
}

// The most a game can still add from here, bonus included, in hundredths,
// by trying every line through the game's own rules (positions met again
// are looked up).
int32_t BestGain(const GameState& state, std::map<BoardCells, int32_t>& known) {
    if (const auto found = known.find(state.position.board); found != known.end())
        return found->second;
    const std::vector<Block> blocks = Blocks(state);
    int32_t best = blocks.empty() ? BreakerBonusFor(state) : 0;
    for (const Block& block : blocks) {
        GameState next = state;
        next.position.score = 0;
        FixedRandom random(0);
        SelectAndBurst(next, random, block.column, block.row);
        best = std::max(best, next.position.score + BestGain(next, known));
    }
    known.emplace(state.position.board, best);
    return best;
}

int32_t BestFinal(const GameState& state) {
    std::map<BoardCells, int32_t> known;
    return state.position.score + BestGain(state, known);
}

// The best final score of a game that bursts the block at (column, row) now.
int32_t BestAfter(const GameState& state, int column, int row) {
    GameState next = state;
    FixedRandom random(0);
    SelectAndBurst(next, random, column, row);
    return BestFinal(next);
}

// The best final score after bursting the largest block (the first of
// them met) now.
int32_t GreedyThenBest(const GameState& state) {
    const std::vector<Block> blocks = Blocks(state);
    const Block largest =
        *std::max_element(blocks.begin(), blocks.end(),
                          [](const Block& a, const Block& b) { return a.count < b.count; });
    return BestAfter(state, largest.column, largest.row);
}

TEST(SearchBoard, PlaysEveryStyleAsTheGameDoes) {
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE("style " + std::to_string(style));
        SeededRandom random(static_cast<uint64_t>(style));
        for (int game = 0; game < 30; ++game) {
            GameState state;
            state.preferences.nextStyle = style;
            RestoreLoadedGame(state, random, true);
            NewGame(state, random);
            for (int turn = 0; turn < 150; ++turn) {
                SearchBoard board = SearchBoard::Of(state);
                SearchMoves moves;
                board.FindMoves(moves);
                const std::vector<Block> blocks = Blocks(state);
                ASSERT_EQ(moves.count, static_cast<int>(blocks.size()));
                if (blocks.empty())
                    break;
                const int chosen = random.Random(moves.count);
                const SearchMove& move = moves.move[chosen];
                ASSERT_EQ(move.column, blocks[chosen].column);
                ASSERT_EQ(move.row, blocks[chosen].row);
                ASSERT_EQ(move.size, blocks[chosen].count);
                ASSERT_EQ(move.colour, state.position.board[move.column][move.row]);

                // The columns the game feeds next: the preview, then the
                // queue after it.
                std::vector<SearchColumn> columns(QueueCells);
                for (int k = 0; k < QueueCells; ++k) {
                    const QueueColumn& next =
                        k == 0 ? state.position.preview
                               : state.position.queue[RingPosition(state.position.queueHead, k)];
                    for (int cell = 0; cell < QueueCells; ++cell)
                        columns[k][cell] = static_cast<uint8_t>(next[cell + 1]);
                }
                const int32_t scoreBefore = state.position.score;
                board.Burst(moves, move, columns);
                const BurstOutcome outcome = SelectAndBurst(state, random, move.column, move.row);

                const SearchBoard expected = SearchBoard::Of(state);
                ASSERT_EQ(board.cell, expected.cell) << "turn " << turn;
                ASSERT_EQ(100 * board.score, state.position.score - scoreBefore);
                if (outcome.gameOver) {
                    ASSERT_EQ(100 * board.ScoreWithBonus(),
                              state.position.score - scoreBefore + BreakerBonusFor(state));
                    break;
                }
            }
        }
    }
}

struct BestLineCase {
    const char* name;
    int32_t style;
    testing::Rows rows;
};

TEST(Hint, FindsTheBestLineOnSmallBoards) {
    // On each board bursting the largest block first loses points.
    const BestLineCase cases[] = {
        {"save the reds", Standard, {"........G..", "......RRGRR"}},
        {"two colours kept",
         Standard,
         {"......BBBBG", "......CGBGG", "......GGCCB", "......GCCCC"}},
        {"blue row", Standard, {"......GBCBC", "......GCGGB", "......GCCGB", "......CBBBB"}},
        {"shifted", Shifter, {"......CGCCC", "......BBCGG", "......BCCBB", "......GCCCB"}},
        {"shifted, deep", Shifter, {"......BCBCC", "......CGCCC", "......CCBGB", "......GGBCB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = MakeGame(c.style, c.rows);
        const Hint hint = FindHint(state, 7, 5 * TestWork);
        ASSERT_TRUE(hint.found());
        EXPECT_EQ(BestAfter(state, hint.column, hint.row), BestFinal(state));
        EXPECT_EQ(100 * hint.lineScore, BestFinal(state));
        EXPECT_LT(GreedyThenBest(state), BestFinal(state));
    }
}

TEST(Hint, NamesTheOnlyBlockAndNothingWithoutOne) {
    GameState state = MakeGame(Shifter, {"......RGBGC", "....BCYYRBG"});
    Hint hint = FindHint(state, 1, TestWork);
    ASSERT_TRUE(hint.found());
    EXPECT_EQ(hint.colour, YellowBall);
    EXPECT_EQ(hint.count, 2);
    EXPECT_EQ(hint.points, 2);
    EXPECT_EQ(state.position.board[hint.column][hint.row], YellowBall);
    EXPECT_EQ(hint.row, 12);

    state = MakeGame(Standard, {"......RGBGC", "....BCYRYBG"});
    hint = FindHint(state, 1, TestWork);
    EXPECT_FALSE(hint.found());
    EXPECT_EQ(hint.column, 0);
    EXPECT_EQ(hint.work, 0);
}

GameState DealtGame(int32_t style, uint64_t seed) {
    SeededRandom random(seed);
    GameState state;
    state.preferences.nextStyle = style;
    RestoreLoadedGame(state, random, true);
    NewGame(state, random);
    return state;
}

TEST(Hint, IsTheSameForTheSameSeedAndPosition) {
    for (const int32_t style : {Standard, MegaShift}) {
        const GameState state = DealtGame(style, 11);
        const Hint first = FindHint(state, HintSeed(state), TestWork);
        GameState again = state;
        again.position.score = 4200; // nothing the search looks at
        again.highlight.shown = 1;
        const Hint second = FindHint(again, HintSeed(again), TestWork);
        EXPECT_EQ(HintSeed(state), HintSeed(again));
        EXPECT_EQ(first.column, second.column);
        EXPECT_EQ(first.row, second.row);
        EXPECT_EQ(first.lineScore, second.lineScore);
        EXPECT_EQ(first.work, second.work);
    }
}

TEST(Hint, NeverReadsTheColumnsThePlayerCannotSee) {
    for (const int32_t style : {Continuous, MegaShift}) {
        GameState state = DealtGame(style, 3);
        GameState other = state;
        // Every hidden column tall and of one colour: a search that read
        // them would plan around them.
        for (int position = 1; position <= QueuePositions; ++position) {
            if (position == state.position.queueHead)
                continue;
            other.position.queue[position] = testing::ColumnFromText(std::string(QueueCells, 'R'));
        }
        ASSERT_EQ(state.position.preview, other.position.preview);
        EXPECT_EQ(HintSeed(state), HintSeed(other));
        for (const uint64_t seed : {1u, 2u}) {
            const Hint hint = FindHint(state, seed, TestWork);
            const Hint hidden = FindHint(other, seed, TestWork);
            EXPECT_EQ(hint.column, hidden.column);
            EXPECT_EQ(hint.row, hidden.row);
            EXPECT_EQ(hint.lineScore, hidden.lineScore);
        }
    }
}

TEST(Hint, StopsWhenAskedWithALegalBlock) {
    const GameState state = DealtGame(Standard, 5);
    std::stop_source stop;
    stop.request_stop();
    const Hint hint = FindHint(state, 1, HintWork, stop.get_token());
    EXPECT_TRUE(hint.cancelled);
    EXPECT_LT(hint.work, HintWork / 10);
    ASSERT_TRUE(hint.found());
    EXPECT_TRUE(CanSelect(state, hint.column, hint.row));
    EXPECT_FALSE(FindHint(state, 1, TestWork).cancelled);
}

} // namespace
} // namespace fizzlebead
