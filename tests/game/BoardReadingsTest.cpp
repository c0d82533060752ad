// The quick readings of the board for a player who hears it, on text boards.
#include <gtest/gtest.h>

#include "BoardReadings.h"
#include "BoardText.h"

namespace fizzlebead {
namespace {

using testing::MakeGame;

// Rows 10 to 12 of a Standard board. Blocks: 6 blue named at (5, 12), 5
// green at (3, 11), 4 red at (1, 10), 2 magenta at (11, 11), 2 yellow at
// (9, 12); a single blue at (2, 12) and a single yellow at (6, 11).
const testing::Rows Board = {
    "R..........",
    "RRGGGYBB..C",
    "RBGGBBBBYYC",
};

// A run of one is read without a count, and empty cells form runs like colours do. Row 11 is
// RRGGGYBB..C, hence 2, 3, a lone yellow, 2, 2 and a lone ball; the 'C' ball is spoken as magenta.
// Columns are read over all 12 rows, so column 2 has 10 empty cells above its red.
TEST(BoardReadings, RowsAndColumnsAreReadAsRunsOfColours) {
    const GameState state = MakeGame(Standard, Board);
    EXPECT_EQ(RowReading(state, 11), "Row 11: 2 red, 3 green, yellow, 2 blue, 2 empty, magenta");
    EXPECT_EQ(RowReading(state, 1), "Row 1: 11 empty");
    EXPECT_EQ(ColumnReading(state, 1), "Column 1, top to bottom: 9 empty, 3 red");
    EXPECT_EQ(ColumnReading(state, 2), "Column 2, top to bottom: 10 empty, red, blue");
}

TEST(BoardReadings, BlocksAreListedBestFirstWithTheirPointsAndPlaces) {
    const GameState state = MakeGame(Standard, Board);
    const std::vector<Block> blocks = BestBlocks(state);
    ASSERT_EQ(blocks.size(), 5u);
    // Largest first; of the two pairs, the one named on row 11 comes before the one on row 12. A
    // block is named by its leftmost column and the topmost ball there, so the blue one is (5, 12)
    // although it also has balls on row 11.
    const int sizes[] = {6, 5, 4, 2, 2};
    const Cell cells[] = {{5, 12}, {3, 11}, {1, 10}, {11, 11}, {9, 12}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].size, sizes[i]) << i;
        EXPECT_EQ(blocks[i].cell.column, cells[i].column) << i;
        EXPECT_EQ(blocks[i].cell.row, cells[i].row) << i;
    }
    // All five blocks are counted but only the best three are spelled out. Points are n * (n - 1):
    // 6 balls give 30, 5 give 20 and 4 give 12.
    EXPECT_EQ(BestBlocksReading(state),
              "Blocks: 5, best first: 6 blue at column 5, row 12, 30 points; 5 green at column 3, "
              "row 11, 20 points; 4 red at column 1, row 10, 12 points");
    EXPECT_EQ(BestBlocksReading(MakeGame(Standard, {"RBRBRBRBRBR"})), "No block left");
}

TEST(BoardReadings, BallsAndBlocksLeftAndWhatTheBonusNeeds) {
    // The board holds 1 + 9 + 11 = 21 balls. Clearing 17 leaves 4, the most that still earns a
    // bonus. The two boards below it give 40 points for three balls left and 100 for none.
    EXPECT_EQ(LeftReading(MakeGame(Standard, Board)),
              "Balls left: 21, blocks: 5. Clear 17 more for the bonus");
    EXPECT_EQ(LeftReading(MakeGame(Standard, {"RR.........", "Y.........."})),
              "Balls left: 3, blocks: 1. Bonus now 40 points");
    EXPECT_EQ(LeftReading(MakeGame(Standard, {"..........."})),
              "Balls left: 0, blocks: 0. Bonus now 100 points");
}

TEST(BoardReadings, TheCursorJumpsToTheNextBestBlockTheNextBlockAndTheNextBallOfAColour) {
    const GameState state = MakeGame(Standard, Board);
    struct Case {
        const char* name;
        // A plain function pointer, so that the readings' own functions and the two lambdas below
        // fit one table; the lambdas convert to it only because they capture nothing.
        CursorJump (*jump)(const GameState&, Cell);
        Cell from;
        Cell to;
        std::string sentence;
    };
    const auto red = [](const GameState& s, Cell from) { return NextBall(s, from, RedBall); };
    const auto yellow = [](const GameState& s, Cell from) { return NextBall(s, from, YellowBall); };
    // A jump starts from the block under the cursor, whichever of its balls that is: (8, 11) is
    // part of the best block, so the second best follows. From an empty cell or a single ball the
    // best-block jump starts at the first, and after the last one the jumps go round again.
    // NextBlock and NextBall go row by row from the top. Jumps to a ball leave the sentence empty.
    const Case cases[] = {
        {"best, off any block",
         NextBestBlock,
         {1, 1},
         {5, 12},
         "1 of 5: 6 blue at column 5, row 12, 30 points"},
        {"best, from a ball of the best",
         NextBestBlock,
         {8, 11},
         {3, 11},
         "2 of 5: 5 green at column 3, row 11, 20 points"},
        {"best, from a single ball",
         NextBestBlock,
         {2, 12},
         {5, 12},
         "1 of 5: 6 blue at column 5, row 12, 30 points"},
        {"best, round again",
         NextBestBlock,
         {10, 12},
         {5, 12},
         "1 of 5: 6 blue at column 5, row 12, 30 points"},
        {"block, from the top", NextBlock, {1, 1}, {1, 10}, "4 red at column 1, row 10, 12 points"},
        {"block, from inside the red",
         NextBlock,
         {1, 12},
         {3, 11},
         "5 green at column 3, row 11, 20 points"},
        {"block, round again", NextBlock, {9, 12}, {1, 10}, "4 red at column 1, row 10, 12 points"},
        {"red, along the row", red, {1, 11}, {2, 11}, ""},
        {"red, to the next row", red, {2, 11}, {1, 12}, ""},
        {"red, round again", red, {11, 12}, {1, 10}, ""},
        {"yellow, the only one after", yellow, {6, 11}, {9, 12}, ""},
    };
    for (const Case& c : cases) {
        const CursorJump jump = c.jump(state, c.from);
        // Fatal on failure, because the lines after it dereference the target.
        ASSERT_TRUE(jump.to.has_value()) << c.name;
        EXPECT_EQ(jump.to->column, c.to.column) << c.name;
        EXPECT_EQ(jump.to->row, c.to.row) << c.name;
        EXPECT_EQ(jump.sentence, c.sentence) << c.name;
    }
    // Neighbours differ all along this row and there is no green ball, so the jumps find no target
    // and must say so in their sentence.
    const GameState none = MakeGame(Standard, {"RBRBRBRBRBR"});
    EXPECT_FALSE(NextBall(none, {1, 12}, GreenBall).to);
    EXPECT_EQ(NextBall(none, {1, 12}, GreenBall).sentence, "No green ball");
    EXPECT_EQ(NextBall(none, {1, 12}, RedBall).to->column, 3) << "the only other red";
    EXPECT_FALSE(NextBestBlock(none, {1, 12}).to);
    EXPECT_EQ(NextBlock(none, {1, 12}).sentence, "No block left");
}

} // namespace
} // namespace fizzlebead
