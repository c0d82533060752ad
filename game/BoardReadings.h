// Quick readings of the board for a player who hears it rather than sees it:
// a row or a column as runs of colours, the best blocks with their points and
// places, the next ball of a colour or the next block from the cursor, and
// what is left to clear for the breaker bonus. Places count columns from the
// left and rows from the top, as the cursor's cells do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "GameState.h"

namespace fizzlebead {

// A block that can burst, named by its leftmost column's top ball.
struct Block {
    Cell cell;
    int32_t colour;
    int size;
};

// Every block on the board, the biggest first; blocks of one size from the
// top row down and from the left.
std::vector<Block> BestBlocks(const GameState& state);

// "Row 11: 4 green, yellow, 2 blue, 4 empty".
std::string RowReading(const GameState& state, int row);
// "Column 3, top to bottom: 9 empty, red, 2 blue".
std::string ColumnReading(const GameState& state, int column);
// "Blocks: 12, best first: 7 red at column 3, row 9, 42 points; 5 blue at
// ...", the best three at most; "No block left" when none.
std::string BestBlocksReading(const GameState& state);
// "Balls left: 35, blocks: 12. Clear 31 more for the bonus", or with four
// balls or fewer "Balls left: 3, blocks: 1. Bonus now 40 points".
std::string LeftReading(const GameState& state);

// A move of the cursor with what it says there, or only a sentence when the
// cursor stays.
struct CursorJump {
    std::optional<Cell> to;
    std::string sentence; // empty: the cell reached is heard as the arrows' are
};

// The block after the one under `from` in the best-first order (the best
// when `from` is on none of them, round again after the last): "2 of 12: 5
// blue at column 3, row 9, 20 points".
CursorJump NextBestBlock(const GameState& state, Cell from);
// The next block after `from`, from the left to the right along the rows and
// the rows from the top, round again at the end: "5 blue at column 3, row 9,
// 20 points".
CursorJump NextBlock(const GameState& state, Cell from);
// The next ball of `colour` after `from` in the same order; "No red ball"
// when there is none.
CursorJump NextBall(const GameState& state, Cell from, int32_t colour);

} // namespace fizzlebead
