// Boards written as text: one string per row from the top, one character per
// column from the left: B blue, C cyan (the magenta ball), G green, R red,
// Y yellow, . empty.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "GameState.h"

namespace fizzlebead::testing {

inline int32_t ColourOfLetter(char letter) {
    switch (letter) {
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
        throw std::invalid_argument(std::string("not a ball: ") + letter);
    }
}

inline char LetterOfColour(int32_t colour) {
    static const char letters[] = ".BCGRY";
    return colour >= 0 && colour <= 5 ? letters[colour] : '?';
}

// Fills the board's cells in play from the rows (as many as the style plays);
// the cells of missing rows at the top stay empty.
inline void SetBoard(GameState& state, const std::vector<std::string>& rows) {
    const int first = state.RowsInPlay - static_cast<int>(rows.size()) + 1;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.RowsInPlay; ++row)
            state.Board[column][row] = EmptyCell;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != Columns)
            throw std::invalid_argument("a row needs 11 cells: " + rows[i]);
        for (int column = 1; column <= Columns; ++column)
            state.Board[column][first + static_cast<int>(i)] = ColourOfLetter(rows[i][column - 1]);
    }
}

// The board's cells in play as rows of text, top first.
inline std::vector<std::string> BoardRows(const GameState& state) {
    std::vector<std::string> rows;
    for (int row = 1; row <= state.RowsInPlay; ++row) {
        std::string text;
        for (int column = 1; column <= Columns; ++column)
            text += LetterOfColour(state.Board[column][row]);
        rows.push_back(text);
    }
    return rows;
}

// A state of the given style with the given board (bottom rows).
inline GameState StateWithBoard(int32_t style, const std::vector<std::string>& rows) {
    GameState state;
    state.GameVars[CurrentStyle] = style;
    state.GameVars[NextStyle] = style;
    state.RowsInPlay = RowsForStyle(style);
    SetBoard(state, rows);
    return state;
}

} // namespace fizzlebead::testing
