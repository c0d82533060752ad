// Boards written as text for the tests: one string per row, top row first,
// one character per column: 'B' blue, 'C' cyan, 'G' green, 'R' red,
// 'Y' yellow, '.' empty. Rows given to MakeGame sit at the bottom of the
// board; the rows above them are empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameState.h"
#include "Random.h"

namespace fizzlebead::testing {

using Rows = std::vector<std::string>;

int32_t ColourOf(char symbol);

// A game in `style` (RowsInPlay set to match) with the given bottom rows,
// sounds and burst pictures on, a game in progress, nothing else.
GameState MakeGame(int32_t style, const Rows& bottomRows);

// The board in play as text, rows 1..RowsInPlay joined by newlines.
std::string BoardText(const GameState& state);

// The text BoardText gives for a board of `rows` rows holding bottomRows at
// its bottom.
std::string ExpectedBoard(int rows, const Rows& bottomRows);

// A queue column from text: its cells from the top, shorter text meaning
// empty cells above ("RGB" = cells 9..11 red, green, blue).
QueueColumn ColumnFromText(const std::string& cells);

// A random source that always answers the same value (reduced below n).
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(int32_t value) : value_(value) {}
    int32_t Random(int32_t n) override { return value_ % n; }

private:
    int32_t value_;
};

} // namespace fizzlebead::testing
