// Boards written as text for the tests: one string per row, top row first,
// one character per column: 'B' blue, 'C' cyan, 'G' green, 'R' red,
// 'Y' yellow, '.' empty. Rows given to MakeGame sit at the bottom of the
// board; the rows above them are empty.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameState.h"
#include "Random.h"

namespace fizzlebead::testing {

using Rows = std::vector<std::string>;

inline int32_t ColourOf(char symbol) {
    switch (symbol) {
    case 'B':
        return BlueBall;
    case 'C':
        return CyanBall;
    case 'G':
        return GreenBall;
    case 'R':
        return RedBall;
    case 'Y':
        return YellowBall;
    case '.':
        return EmptyCell;
    default:
        throw std::invalid_argument(std::string("not a board symbol: ") + symbol);
    }
}

inline char SymbolOf(int32_t colour) {
    static const char symbols[] = ".BCGRY";
    return colour >= 0 && colour <= ColourCount ? symbols[colour] : '?';
}

// Fills the board in play with the given bottom rows; the rows above them
// are empty.
inline void SetBottomRows(GameState& state, const Rows& bottomRows) {
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            state.position.board[column][row] = EmptyCell;
    const int first = state.position.rowsInPlay - static_cast<int>(bottomRows.size()) + 1;
    if (first < 1)
        throw std::invalid_argument("too many rows");
    for (size_t i = 0; i < bottomRows.size(); ++i) {
        if (bottomRows[i].size() != Columns)
            throw std::invalid_argument("a row needs 11 cells: " + bottomRows[i]);
        for (int column = 1; column <= Columns; ++column)
            state.position.board[column][first + static_cast<int>(i)] =
                ColourOf(bottomRows[i][column - 1]);
    }
}

// A game in `style` (RowsInPlay set to match) with the given bottom rows,
// sounds and burst pictures on, a game in progress, nothing else.
inline GameState MakeGame(int32_t style, const Rows& bottomRows) {
    GameState state;
    state.game.style = style;
    state.preferences.nextStyle = style;
    state.preferences.playSounds = true;
    state.preferences.displayBursts = true;
    state.game.inProgress = true;
    state.position.rowsInPlay = RowsForStyle(style);
    SetBottomRows(state, bottomRows);
    return state;
}

// The board in play as text, rows 1..RowsInPlay joined by newlines.
inline std::string BoardText(const GameState& state) {
    std::string text;
    for (int row = 1; row <= state.position.rowsInPlay; ++row) {
        if (row > 1)
            text += '\n';
        for (int column = 1; column <= Columns; ++column)
            text += SymbolOf(state.position.board[column][row]);
    }
    return text;
}

// The text BoardText gives for a board of `rows` rows holding bottomRows at
// its bottom.
inline std::string ExpectedBoard(int rows, const Rows& bottomRows) {
    std::string text;
    const int emptyRows = rows - static_cast<int>(bottomRows.size());
    for (int row = 1; row <= rows; ++row) {
        if (row > 1)
            text += '\n';
        text += row <= emptyRows ? std::string(Columns, '.') : bottomRows[row - emptyRows - 1];
    }
    return text;
}

// A queue column from text: its cells from the top, shorter text meaning
// empty cells above ("RGB" = cells 9..11 red, green, blue).
inline QueueColumn ColumnFromText(const std::string& cells) {
    QueueColumn column{};
    const int first = QueueCells - static_cast<int>(cells.size()) + 1;
    for (size_t i = 0; i < cells.size(); ++i)
        column[first + static_cast<int>(i)] = ColourOf(cells[i]);
    return column;
}

// A random source that always answers the same value (reduced below n).
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(int32_t value) : value_(value) {}
    int32_t Random(int32_t n) override { return value_ % n; }

private:
    int32_t value_;
};

// Draws from another source that outlives it: the windows' driver owns one of
// these while a test keeps the sequence going across restarts.
class SharedRandom final : public RandomSource {
public:
    explicit SharedRandom(RandomSource& source) : source_(source) {}
    int32_t Random(int32_t n) override { return source_.Random(n); }

private:
    RandomSource& source_;
};

} // namespace fizzlebead::testing
