// The hint: the block a search for the best final score would burst next.
//
// The search sees what the player sees: the board and, in Continuous and
// MegaShift, the column in the preview bar. The columns after that one are
// unknown to the player, so the search makes up its own, drawn as the game
// draws them; it never reads the queue. The answer depends only on the
// state, the seed and the budget, so a hint can be checked and repeated.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "GameState.h"
#include "SearchBoard.h"

namespace fizzlebead {

struct Hint {
    int column = 0; // a ball of the block: its leftmost column's top ball
    int row = 0;
    int32_t colour = EmptyCell;
    int32_t count = 0;      // balls in the block, 0 when there is no hint
    int32_t points = 0;     // whole points its burst scores
    int32_t lineScore = 0;  // whole points of the best line found, bonus included
    int64_t work = 0;       // the effort spent, as HintWork counts it
    bool cancelled = false; // stopped before its budget was spent
    uint64_t position = 0;  // HintSeed of the position it was found for

    bool found() const { return count > 0; }
};

// The search's effort, counted in the balls of the boards it looks at.
// HintWork fits the hint in a tenth of a second on a modest machine.
constexpr int64_t HintWork = 8000000;

// A seed made from what the player sees, so the same position always gets
// the same hint.
uint64_t HintSeed(const GameState& state);

// The block to burst next for the best final score the search finds within
// `work` bursts, breaker bonus included. With no block on the board the
// hint is empty. A stop request ends the search early with the best found
// so far (marked cancelled).
Hint FindHint(const GameState& state, uint64_t seed, int64_t work = HintWork,
              std::stop_token stop = {});

// A queued column as the search holds it.
SearchColumn SearchColumnOf(const QueueColumn& column);

// Par's search, the one search that knows the deal: the best final score,
// in whole points with the breaker bonus, that the hint's search finds for
// `state` within `work` when `feed` holds every column that will enter, from
// the next one on (empty in the styles that feed none). Every line it
// weighs is played to the end of the game. -1 when stopped before any line
// was played out.
int32_t FindBestFinalScore(const GameState& state, std::vector<SearchColumn> feed, uint64_t seed,
                           int64_t work, std::stop_token stop = {});

} // namespace fizzlebead
