/*
 * Turns boards written as text into game states and back, so that tests can state and compare
 * positions as drawings. Characters become colour values on the way in and values become
 * characters on the way out. The board is stored column first and counted from 1, while the text
 * goes row by row from 0, so most of the code here converts between the two.
 */
#include "BoardText.h"

#include <stdexcept>

namespace fizzlebead::testing {

int32_t ColourOf(char symbol) {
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
        // An unknown character stops the test at once, so a typing slip in a drawn board cannot
        // pass as an empty cell.
        throw std::invalid_argument(std::string("not a board symbol: ") + symbol);
    }
}

namespace {

char SymbolOf(int32_t colour) {
    // The colour value is the index, so the order here must follow the values of the colour
    // constants. Values outside the range come out as '?'.
    static const char symbols[] = ".BCGRY";
    return colour >= 0 && colour <= ColourCount ? symbols[colour] : '?';
}

} // namespace

GameState MakeGame(int32_t style, const Rows& bottomRows) {
    GameState state;
    state.GameVars[CurrentStyle] = style;
    state.GameVars[NextStyle] = style;
    state.GameVars[PlaySounds] = 1;
    state.GameVars[DisplayBursts] = 1;
    state.GameVars[GameInProgress] = 1;
    state.RowsInPlay = RowsForStyle(style);
    // Three rows on a 12-row board start at 12 - 3 + 1 = 10. With no rows given it is 13 and the
    // board stays empty.
    const int first = state.RowsInPlay - static_cast<int>(bottomRows.size()) + 1;
    if (first < 1)
        throw std::invalid_argument("too many rows");
    for (size_t i = 0; i < bottomRows.size(); ++i) {
        if (bottomRows[i].size() != Columns)
            throw std::invalid_argument("a row needs 11 cells: " + bottomRows[i]);
        for (int column = 1; column <= Columns; ++column)
            state.Board[column][first + static_cast<int>(i)] = ColourOf(bottomRows[i][column - 1]);
    }
    return state;
}

std::string BoardText(const GameState& state) {
    std::string text;
    for (int row = 1; row <= state.RowsInPlay; ++row) {
        if (row > 1)
            text += '\n';
        for (int column = 1; column <= Columns; ++column)
            text += SymbolOf(state.Board[column][row]);
    }
    return text;
}

std::string ExpectedBoard(int rows, const Rows& bottomRows) {
    std::string text;
    const int emptyRows = rows - static_cast<int>(bottomRows.size());
    for (int row = 1; row <= rows; ++row) {
        if (row > 1)
            text += '\n';
        // With 12 rows and 3 given, emptyRows is 9, so row 10 takes bottomRows[0].
        text += row <= emptyRows ? std::string(Columns, '.') : bottomRows[row - emptyRows - 1];
    }
    return text;
}

QueueColumn ColumnFromText(const std::string& cells) {
    QueueColumn column{};
    const int first = QueueCells - static_cast<int>(cells.size()) + 1;
    for (size_t i = 0; i < cells.size(); ++i)
        column[first + static_cast<int>(i)] = ColourOf(cells[i]);
    return column;
}

} // namespace fizzlebead::testing
