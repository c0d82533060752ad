// Games and boards shared by the saved-game tests.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "BoardText.h"
#include "ColumnQueue.h"
#include "GameState.h"
#include "SavedGameCodec.h"

namespace fizzlebead::fixtures {

// All 12 rows: row 12 holds balls, which the feeding styles must store empty.
// clang-format off
inline const std::vector<std::string> SampleBoard = {
    "...........",
    "...........",
    ".....G.....",
    "....RG.....",
    "B...RB...C.",
    "CY..RB..CCG",
    "CY.YGBY.CCB",
    "CYBYGBB.RRB",
    "GRBYGBCBBYC",
    "RRCGCYBYGCR",
    "YBGCRBYGCRG",
    "BCBCBCBCBCB",
};
// clang-format on

// A game in the given style in which every stored field holds a value of its own.
inline GameState SampleGame(int32_t style) {
    GameState state;
    state.position.rowsInPlay = FullRows;
    testing::SetBottomRows(state, SampleBoard);
    state.position.score = 12345 * 100;
    for (const StyleRules& rules : GameStyles) {
        const int32_t s = rules.style;
        state.statistics[s].gamesPlayed = 0x010203 * s;
        state.statistics[s].averageScore = 0x040506 + s;
        state.statistics[s].highScore = (0x0708 + s) * 100;
    }
    // Option bits 0, 2, 4 and 6 set: 0x55.
    state.preferences.playSounds = 1;
    state.preferences.confirmEndGame = 0;
    state.preferences.decimalAverages = 1;
    state.preferences.displayBursts = 0;
    state.game.guest = 1;
    state.preferences.shapesOnBalls = 0;
    state.preferences.zoom = 2; // bit 6
    state.preferences.guestMode = 1;
    state.preferences.nextStyle = Shifter;
    state.game.style = style;
    state.position.rowsInPlay = RowsForStyle(style);
    // Queue position p holds (p mod 11) + 1 balls at its bottom.
    for (int position = 1; position <= QueuePositions; ++position)
        for (int cell = 1; cell <= QueueCells; ++cell)
            state.position.queue[position][cell] =
                cell > QueueCells - (position % 11 + 1) ? (position + cell) % 5 + 1 : EmptyCell;
    state.position.queueHead = 21;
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
