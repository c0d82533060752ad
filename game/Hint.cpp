#include "Hint.h"

#include <algorithm>
#include <vector>

#include "PositionHash.h"
#include "SearchBoard.h"

namespace fizzlebead {

namespace {

// xoshiro256**, seeded through splitmix64: fast and the same everywhere.
class SearchRandom {
public:
    explicit SearchRandom(uint64_t seed) {
        for (auto& word : s_) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    uint64_t Next() {
        const uint64_t result = Rotate(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotate(s_[3], 45);
        return result;
    }
    // A uniform integer from 0 to n - 1.
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32); }

private:
    static uint64_t Rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

// Columns made up beyond the preview for one pass of the search.
constexpr int MadeUpColumns = 48;
// The feeding styles may go on for long: a line looks this many bursts
// ahead at most. Par's lines go on to the end of the game, or as good as.
constexpr int FeedingHorizon = 40;
constexpr int ParHorizon = 2000;

// What looking at a board and bursting on it costs besides its balls, in
// balls; shifting the rows costs more than closing the columns up.
constexpr int64_t LookCost = 60;
constexpr int64_t ShiftingLookCost = 96;

using Line = std::vector<uint8_t>; // cells naming blocks, (column - 1) * FullRows + row - 1

class Search {
public:
    // The hint's search: the columns after the preview are made up anew for
    // every pass.
    Search(const GameState& state, uint64_t seed, int64_t work, std::stop_token stop)
        : Search(state, seed, work, std::move(stop), FeedingHorizon) {
        columns_.resize(FeedsColumns(root_.style) ? 1 + MadeUpColumns : 0);
        if (!columns_.empty())
            columns_[0] = SearchColumnOf(state.position.preview);
    }

    // Par's search: every column that will enter is known, and every line is
    // played to the end of the game.
    Search(const GameState& state, std::vector<SearchColumn> feed, uint64_t seed, int64_t work,
           std::stop_token stop)
        : Search(state, seed, work, std::move(stop), ParHorizon) {
        columns_ = std::move(feed);
        feedKnown_ = true;
    }

    int32_t BestScore() {
        Run();
        return bestScore_;
    }

private:
    Search(const GameState& state, uint64_t seed, int64_t work, std::stop_token stop,
           int feedingHorizon)
        : root_(SearchBoard::Of(state)), position_(HintSeed(state)), random_(seed), work_(work),
          stop_(std::move(stop)) {
        horizon_ = FeedsColumns(root_.style) ? feedingHorizon : SearchCells;
        lookCost_ = ShiftsRows(root_.style) ? ShiftingLookCost : LookCost;
        std::array<int, ColourCount + 1> balls{};
        for (const auto& column : root_.cell)
            for (const uint8_t colour : column)
                ++balls[colour];
        commonest_ =
            static_cast<uint8_t>(std::max_element(balls.begin() + 1, balls.end()) - balls.begin());
    }

public:
    Hint Run() {
        SearchMoves moves;
        root_.FindMoves(moves);
        Hint hint;
        hint.position = position_;
        if (moves.count == 0)
            return hint;
        while (!OutOfWork())
            NestedPass();
        const uint8_t first = best_.empty() ? Cell(moves.move[0]) : best_.front();
        const SearchMove& move = MoveAt(moves, first);
        hint.column = move.column;
        hint.row = move.row;
        hint.colour = move.colour;
        hint.count = move.size;
        hint.points = BlockPoints(move.size);
        hint.lineScore = bestScore_ < 0 ? 0 : bestScore_;
        hint.work = done_;
        hint.cancelled = stop_.stop_requested();
        return hint;
    }

private:
    static uint8_t Cell(const SearchMove& move) {
        return static_cast<uint8_t>((move.column - 1) * FullRows + move.row - 1);
    }
    static const SearchMove& MoveAt(const SearchMoves& moves, uint8_t cell) {
        const uint8_t label = moves.label[cell];
        for (int i = 0; i < moves.count; ++i) {
            if (moves.move[i].label == label)
                return moves.move[i];
        }
        return moves.move[0];
    }

    bool OutOfWork() const { return done_ >= work_ || stop_.stop_requested(); }

    void MakeUpColumns() {
        if (feedKnown_)
            return;
        for (size_t i = 1; i < columns_.size(); ++i) {
            SearchColumn& column = columns_[i];
            const int height = random_.Below(QueueCells) + 1;
            for (int cell = 0; cell < QueueCells; ++cell)
                column[cell] = cell < QueueCells - height
                                   ? uint8_t{0}
                                   : static_cast<uint8_t>(random_.Below(ColourCount) + 1);
        }
    }

    void Play(SearchBoard& board, const SearchMoves& moves, const SearchMove& move) {
        board.Burst(moves, move, columns_);
    }

    // Finds the blocks of `board`, counting the work: looking at a board
    // costs in proportion to its balls, and so does the burst that follows.
    void Look(const SearchBoard& board, SearchMoves& moves) {
        done_ += lookCost_ + board.FindMoves(moves);
    }

    // Plays random blocks to the end (or the horizon), keeping the blocks of
    // the tabu colour for last so that its balls can gather into one big
    // block. Returns the final score.
    int32_t Rollout(SearchBoard board, int depth, Line& tail) {
        SearchMoves moves;
        std::array<uint8_t, SearchCells / 2> others;
        while (depth < horizon_) {
            Look(board, moves);
            if (moves.count == 0)
                return board.ScoreWithBonus();
            int choices = 0;
            for (int i = 0; i < moves.count; ++i) {
                if (moves.move[i].colour != tabu_)
                    others[choices++] = static_cast<uint8_t>(i);
            }
            const SearchMove& move = choices > 0 ? moves.move[others[random_.Below(choices)]]
                                                 : moves.move[random_.Below(moves.count)];
            tail.push_back(Cell(move));
            Play(board, moves, move);
            ++depth;
        }
        return board.score;
    }

    void Offer(int32_t score, const Line& line) {
        if (score > bestScore_) {
            bestScore_ = score;
            best_ = line;
        }
    }

    // One pass of a level-1 nested Monte-Carlo search: at each step every
    // block is tried with one rollout, and the pass follows the best line
    // found so far.
    void NestedPass() {
        MakeUpColumns();
        // Keeping the commonest colour for last is what makes big blocks; every
        // third pass plays without it, to find the lines that need that colour
        // early.
        tabu_ = passes_++ % 3 == 2 ? 0 : commonest_;
        SearchBoard board = root_;
        SearchMoves moves;
        Line prefix, tail, line;
        Line passBest;
        int32_t passScore = -1;
        for (int depth = 0; depth < horizon_ && !OutOfWork(); ++depth) {
            Look(board, moves);
            if (moves.count == 0)
                break;
            for (int i = 0; i < moves.count && !OutOfWork(); ++i) {
                SearchBoard child = board;
                Play(child, moves, moves.move[i]);
                tail.clear();
                const int32_t score = Rollout(child, depth + 1, tail);
                if (score > passScore) {
                    passScore = score;
                    passBest = prefix;
                    passBest.push_back(Cell(moves.move[i]));
                    passBest.insert(passBest.end(), tail.begin(), tail.end());
                }
            }
            if (passBest.size() <= prefix.size())
                break;
            const uint8_t next = passBest[prefix.size()];
            Play(board, moves, MoveAt(moves, next));
            prefix.push_back(next);
        }
        Offer(passScore, passBest);
    }

    SearchBoard root_;
    uint64_t position_;
    SearchRandom random_;
    int64_t work_;
    std::stop_token stop_;
    int horizon_ = SearchCells;
    int64_t lookCost_ = LookCost;
    std::vector<SearchColumn> columns_;
    bool feedKnown_ = false;
    uint8_t commonest_ = 0; // the colour with the most balls on the board searched
    uint8_t tabu_ = 0;      // the colour the rollouts of this pass keep for last
    int passes_ = 0;
    int64_t done_ = 0;
    Line best_;
    int32_t bestScore_ = -1;
};

} // namespace

uint64_t HintSeed(const GameState& state) {
    // The style, the cells in play and the preview.
    PositionHash hash;
    hash.MixBoard(state);
    if (FeedsColumns(state.game.style))
        for (int cell = 1; cell <= QueueCells; ++cell)
            hash.Mix(state.position.preview[cell]);
    return hash.value;
}

Hint FindHint(const GameState& state, uint64_t seed, int64_t work, std::stop_token stop) {
    return Search(state, seed, work, std::move(stop)).Run();
}

SearchColumn SearchColumnOf(const QueueColumn& column) {
    SearchColumn cells{};
    for (int cell = 1; cell <= QueueCells; ++cell) {
        const int32_t colour = column[cell];
        cells[cell - 1] = colour >= 1 && colour <= ColourCount ? static_cast<uint8_t>(colour) : 0;
    }
    return cells;
}

int32_t FindBestFinalScore(const GameState& state, std::vector<SearchColumn> feed, uint64_t seed,
                           int64_t work, std::stop_token stop) {
    return Search(state, std::move(feed), seed, work, std::move(stop)).BestScore();
}

} // namespace fizzlebead
