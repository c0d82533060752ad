// A compact copy of the board for the hint's search: bytes instead of
// 32-bit cells, no highlight, no undo, no queue. Its bursts and closing-up
// follow the rules of Burst.h and Collapse.h move for move, which the tests
// check against the game itself.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "GameState.h"
#include "Selection.h"

namespace fizzlebead {

constexpr int SearchCells = Columns * FullRows;

// A column that enters the board in Continuous and MegaShift: cell 0 goes to
// row 1 (top), cell 10 to row 11.
using SearchColumn = std::array<uint8_t, QueueCells>;

// One block that can burst: the cell named by the search (the leftmost
// column's top ball of the block), its colour and its size.
struct SearchMove {
    uint8_t column; // 1..11
    uint8_t row;    // 1..rowsInPlay
    uint8_t colour;
    uint8_t size;
    uint8_t label; // the block's number in SearchMoves::label
};

// The blocks of a board. Every ball belongs to one numbered group of its
// colour; only groups of two or more are moves.
struct SearchMoves {
    std::array<uint8_t, SearchCells> label{}; // index (column - 1) * FullRows + row - 1
    std::array<SearchMove, SearchCells / 2> move{};
    int count = 0;
};

struct SearchBoard {
    // cell[column - 1][row - 1]; rows past `rows` stay empty.
    std::array<std::array<uint8_t, FullRows>, Columns> cell{};
    int8_t rows = FullRows;
    int8_t style = Standard;
    int16_t fed = 0;   // columns fed in since the copy was made
    int32_t score = 0; // whole points since the copy was made

    // The board in play of `state`, its style and rows; score 0.
    static SearchBoard Of(const GameState& state);

    // Finds the blocks; returns the number of balls on the board.
    int FindMoves(SearchMoves& moves) const;

    // Bursts `move` of `moves` (found on this board), lets the balls fall and
    // closes the board up in its style. Continuous and MegaShift feed each
    // empty column with columns[fed], columns[fed + 1]...; past the end of
    // `columns` they start again from its beginning.
    void Burst(const SearchMoves& moves, const SearchMove& move,
               std::span<const SearchColumn> columns);

    int Balls() const;
    // The score with the breaker bonus the board would earn if play ended
    // here: 100 points less 20 for each ball, not below 0.
    int32_t ScoreWithBonus() const;

private:
    void DropBalls();
    void CloseColumnsRight();
    void ShiftRowsRight();
    void FeedColumns(std::span<const SearchColumn> columns);
};

} // namespace fizzlebead
