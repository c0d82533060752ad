// Par: how good a numbered board can go. The hint's search plays the board
// from its start, knowing every column that will enter, and its best final
// score, breaker bonus included, is the board's par. It runs in slices, each
// a search of its own, so that it can pause between them; par is the best
// score of the slices played so far.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "Hint.h"
#include "SearchBoard.h"

namespace fizzlebead {

// One slice is the hint's own effort; the slices together, a few seconds of
// one core.
constexpr int64_t ParSliceWork = HintWork;
constexpr int ParSlices = 30;
// The columns par's lines can use; a longer line takes them again from the
// first (no line of a real game comes near).
constexpr int ParFeedColumns = 1200;

// The columns of the board's feed, from the first to enter on; none in the
// styles that feed no columns.
std::vector<SearchColumn> ParFeed(int32_t number, int32_t style);

// The best final score, in whole points, that slice `slice` of par's search
// finds; -1 when stopped before any line was played out.
int32_t ParSlice(int32_t number, int32_t style, int slice, std::stop_token stop = {});

// The final score, in whole points, of always bursting the biggest block
// (the leftmost of equals) on the board from its start: what par must beat.
int32_t GreedyScore(int32_t number, int32_t style);

} // namespace fizzlebead
