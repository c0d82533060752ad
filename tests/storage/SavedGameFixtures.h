// Games and boards shared by the saved-game tests.
#pragma once

#include <span>
#include <string_view>

#include "ColumnQueue.h"
#include "GameState.h"
#include "SavedGameCodec.h"

namespace fizzlebead::fixtures {

// A board written as 12 lines of 11 characters, row 1 (top) first: '.' is an
// empty cell, 1..5 a ball.
inline BoardCells BoardFromText(std::string_view text) {
    BoardCells board{};
    for (int row = 1; row <= FullRows; ++row)
        for (int column = 1; column <= Columns; ++column) {
            const char c = text[(row - 1) * Columns + (column - 1)];
            board[column][row] = c == '.' ? EmptyCell : c - '0';
        }
    return board;
}

// Row 12 holds balls: the feeding styles must store it empty.
constexpr std::string_view SampleBoard = "..........."
                                         "..........."
                                         ".....3....."
                                         "....43....."
                                         "1...41...2."
                                         "25..41..223"
                                         "25.5315.221"
                                         "2515311.441"
                                         "34153121152"
                                         "44232515324"
                                         "51324153243"
                                         "12121212121";

// A game in the given style in which every stored field holds a value of its own.
inline GameState SampleGame(int32_t style) {
    GameState state;
    state.Board = BoardFromText(SampleBoard);
    state.Score = 12345 * 100;
    for (int s = Standard; s <= MegaShift; ++s) {
        state.GameVars[GamesPlayed(s)] = 0x010203 * s;
        state.GameVars[AverageScore(s)] = 0x040506 + s;
        state.GameVars[HighScore(s)] = (0x0708 + s) * 100;
    }
    // Option bits 0, 2, 4 and 6 set: 0x55.
    state.GameVars[PlaySounds] = 1;
    state.GameVars[ConfirmEndGame] = 0;
    state.GameVars[DecimalAverages] = 1;
    state.GameVars[DisplayBursts] = 0;
    state.GameVars[GuestGame] = 1;
    state.GameVars[SpareBit5] = 0;
    state.GameVars[SpareBit6] = 1;
    state.GameVars[SpareBit7] = 0;
    state.GameVars[GuestMode] = 1;
    state.GameVars[NextStyle] = Shifter;
    state.GameVars[CurrentStyle] = style;
    state.RowsInPlay = RowsForStyle(style);
    // Queue position p holds (p mod 11) + 1 balls at its bottom.
    for (int position = 1; position <= QueuePositions; ++position)
        for (int cell = 1; cell <= QueueCells; ++cell)
            state.ColumnQueue[position][cell] =
                cell > QueueCells - (position % 11 + 1) ? (position + cell) % 5 + 1 : EmptyCell;
    state.QueueHead = 21;
    LoadPreview(state);
    return state;
}

// A column as start-up makes it: 1 to 11 balls resting at the bottom.
inline bool IsRefilledColumn(const QueueColumn& column) {
    int cell = 1;
    while (cell <= QueueCells && column[cell] == EmptyCell)
        ++cell;
    if (cell > QueueCells)
        return false;
    for (; cell <= QueueCells; ++cell)
        if (column[cell] < 1 || column[cell] > ColourCount)
            return false;
    return true;
}

inline std::span<const uint8_t> Bytes(const SavedGameBytes& bytes) {
    return bytes;
}

} // namespace fizzlebead::fixtures
