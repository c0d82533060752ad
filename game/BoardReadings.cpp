/*
 * Turns the board into sentences to be heard, and finds where a cursor jump should land.
 * BestBlocks is the base of the block readings: it collects the moves SearchBoard finds and puts
 * them in best-first order, so the list, the count of blocks and the jumps agree on what a block
 * is. Row and column readings skip that search and hand their cells to Runs. The jump functions
 * change nothing in the game: they return the target cell, or none, with the words to speak, and
 * the caller moves the cursor.
 */
#include "BoardReadings.h"

#include <algorithm>

#include "Announcements.h"
#include "EndOfGame.h"
#include "SearchBoard.h"
#include "Selection.h"
#include "Translate.h"

namespace fizzlebead {

namespace {

// Cells in reading order: along each row from the left, the rows from the top.
int ReadingIndex(Cell cell) {
    // Counts from 0 across the rows: with 11 columns, column 4 of row 2 gives 1 * 11 + 3 = 14.
    // NextBall turns the index back into a cell, so the two must change together.
    return (cell.row - 1) * Columns + (cell.column - 1);
}

// "4 green, yellow, 2 blue": the cells of a line as runs of one colour.
std::string Runs(const std::vector<int32_t>& cells) {
    // Each pass takes one run from start up to end, which is one past its last cell. Green, green,
    // blue gives runs 0 to 2 and 2 to 3, read as "2 green, blue".
    std::string text;
    for (size_t start = 0; start < cells.size();) {
        const std::string colour = ColourWord(cells[start]);
        size_t end = start + 1;
        // Runs are joined by the word and not by the cell value, so two values that share a word
        // are heard as one run.
        while (end < cells.size() && ColourWord(cells[end]) == colour)
            ++end;
        const auto count = static_cast<int>(end - start);
        if (!text.empty())
            text += translate("Announcements", ", ", "between the colours of a list");
        // A single ball is named without a number; only longer runs get their count in front.
        text += count == 1 ? colour
                           : WithArguments(translate("BoardReadings", "%1 %2",
                                                     "a run of balls: how many, their colour"),
                                           std::to_string(count), colour);
        start = end;
    }
    return text;
}

// "7 red at column 3, row 9, 42 points".
std::string BlockSentence(const Block& block) {
    // The size goes to translate, which fills %n, while WithArguments fills the numbered places.
    // The points are likewise worked out from the size alone.
    const std::string balls =
        WithArguments(translate("BoardReadings", "%n %1 at column %2, row %3", nullptr, block.size),
                      ColourInSentence(block.colour), std::to_string(block.cell.column),
                      std::to_string(block.cell.row));
    return WithArguments(translate("Announcements", "%1, %2"), balls,
                         translate("Announcements", "%n points", nullptr, BlockPoints(block.size)));
}

// Takes the smaller of rowsInPlay and FullRows, because the labels read in BlockUnder have only
// FullRows places for each column.
bool InPlay(const GameState& state, Cell cell) {
    return cell.column >= 1 && cell.column <= Columns && cell.row >= 1 &&
           cell.row <= std::min(state.position.rowsInPlay, FullRows);
}

// The block under `cell`, as an index into `blocks`, if it is one.
std::optional<size_t> BlockUnder(const GameState& state, const std::vector<Block>& blocks,
                                 Cell cell) {
    // The search is run afresh because a Block keeps only one cell of its block, while the labels
    // tell which other cells belong to it. The blocks passed in must come from the same state, or
    // the labels would not match them.
    const SearchBoard board = SearchBoard::Of(state);
    SearchMoves moves;
    board.FindMoves(moves);
    // Labels run down the columns, unlike ReadingIndex, which runs along the rows.
    auto labelOf = [&](Cell c) { return moves.label[(c.column - 1) * FullRows + (c.row - 1)]; };
    // This has to come before labelOf is used on the cell: column 0, for one, would give a
    // negative index.
    if (!InPlay(state, cell) || !IsBallColour(CellAt(state, cell.column, cell.row)))
        return std::nullopt;
    for (size_t index = 0; index < blocks.size(); ++index)
        if (labelOf(blocks[index].cell) == labelOf(cell))
            return index;
    return std::nullopt;
}

} // namespace

std::vector<Block> BestBlocks(const GameState& state) {
    const SearchBoard board = SearchBoard::Of(state);
    SearchMoves moves;
    board.FindMoves(moves);
    std::vector<Block> blocks;
    for (int index = 0; index < moves.count; ++index) {
        const SearchMove& move = moves.move[index];
        blocks.push_back({Cell{move.column, move.row}, move.colour, move.size});
    }
    // Size decides first; equal sizes fall back to the place of the named cell, so the order is
    // the same each time and NextBestBlock can step through it without keeping a position of its
    // own.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        if (a.size != b.size)
            return a.size > b.size;
        return ReadingIndex(a.cell) < ReadingIndex(b.cell);
    });
    return blocks;
}

std::string RowReading(const GameState& state, int row) {
    std::vector<int32_t> cells;
    for (int column = 1; column <= Columns; ++column)
        cells.push_back(CellAt(state, column, row));
    return WithArguments(translate("BoardReadings", "Row %1: %2"), std::to_string(row),
                         Runs(cells));
}

std::string ColumnReading(const GameState& state, int column) {
    std::vector<int32_t> cells;
    for (int row = 1; row <= state.position.rowsInPlay; ++row)
        cells.push_back(CellAt(state, column, row));
    return WithArguments(translate("BoardReadings", "Column %1, top to bottom: %2"),
                         std::to_string(column), Runs(cells));
}

std::string BestBlocksReading(const GameState& state) {
    const std::vector<Block> blocks = BestBlocks(state);
    if (blocks.empty())
        return translate("BoardReadings", "No block left");
    std::string list;
    // Three blocks at most are spoken, though the count in the sentence covers them all.
    for (size_t index = 0; index < std::min<size_t>(blocks.size(), 3); ++index) {
        if (index > 0)
            list += translate("BoardReadings", "; ", "between the blocks of a list");
        list += BlockSentence(blocks[index]);
    }
    return WithArguments(translate("BoardReadings", "Blocks: %1, best first: %2"),
                         std::to_string(blocks.size()), list);
}

std::string LeftReading(const GameState& state) {
    const int balls = BallsInPlay(state);
    const std::string left =
        WithArguments(translate("BoardReadings", "Balls left: %1, blocks: %2"),
                      std::to_string(balls), std::to_string(BestBlocks(state).size()));
    // The breaker bonus: 100 points less 20 for each ball left.
    const int bonusBalls = 4;
    // With 35 balls left, 35 - 4 = 31 must still go. Four balls is the most that earns a bonus,
    // 100 - 80 = 20 points; a fifth would bring it to 0.
    const std::string bonus =
        balls > bonusBalls
            ? WithArguments(translate("BoardReadings", "Clear %1 more for the bonus"),
                            std::to_string(balls - bonusBalls))
            : WithArguments(translate("BoardReadings", "Bonus now %1 points"),
                            std::to_string(100 - 20 * balls));
    return WithArguments(translate("Announcements", "%1. %2"), left, bonus);
}

CursorJump NextBestBlock(const GameState& state, Cell from) {
    const std::vector<Block> blocks = BestBlocks(state);
    if (blocks.empty())
        return {std::nullopt, translate("BoardReadings", "No block left")};
    const std::optional<size_t> under = BlockUnder(state, blocks, from);
    // The remainder wraps the last block round to the first: with 12 blocks, index 11 leads to 12
    // % 12 = 0. Off any block the jump goes to index 0, the best. The spoken place is one higher,
    // as it counts from 1.
    const size_t next = under ? (*under + 1) % blocks.size() : 0;
    return {blocks[next].cell,
            WithArguments(translate("BoardReadings", "%1 of %2: %3"), std::to_string(next + 1),
                          std::to_string(blocks.size()), BlockSentence(blocks[next]))};
}

CursorJump NextBlock(const GameState& state, Cell from) {
    std::vector<Block> blocks = BestBlocks(state);
    if (blocks.empty())
        return {std::nullopt, translate("BoardReadings", "No block left")};
    const std::optional<size_t> under = BlockUnder(state, blocks, from);
    // Starts from the named cell of the block under the cursor, not from the cursor itself, so
    // that moving about within a block does not change which one comes next. It must be read
    // before the sort below, which makes the index in `under` point to another block.
    const int after = ReadingIndex(under ? blocks[*under].cell : from);
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return ReadingIndex(a.cell) < ReadingIndex(b.cell);
    });
    auto next = std::find_if(blocks.begin(), blocks.end(),
                             [&](const Block& b) { return ReadingIndex(b.cell) > after; });
    // Nothing lies further on, so the search goes round to the first block in reading order. With
    // a single block the jump comes back to that block.
    if (next == blocks.end())
        next = blocks.begin();
    return {next->cell, BlockSentence(*next)};
}

CursorJump NextBall(const GameState& state, Cell from, int32_t colour) {
    const int cells = Columns * std::min(state.position.rowsInPlay, FullRows);
    // From outside the board the start is the last cell, so that the first step wraps to index 0,
    // the top left.
    const int start = InPlay(state, from) ? ReadingIndex(from) : cells - 1;
    // Goes through every cell in play once, the starting cell last. A ball of the colour under the
    // cursor is therefore found again only when it is the only one.
    for (int step = 1; step <= cells; ++step) {
        const int index = (start + step) % cells;
        // Undoes ReadingIndex: with 11 columns, index 14 is column 14 % 11 + 1 = 4, row 14 / 11 +
        // 1 = 2.
        const Cell cell{index % Columns + 1, index / Columns + 1};
        if (CellAt(state, cell.column, cell.row) == colour)
            return {cell, {}};
    }
    return {std::nullopt,
            WithArguments(translate("BoardReadings", "No %1 ball"), ColourInSentence(colour))};
}

} // namespace fizzlebead
