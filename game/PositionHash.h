// FNV-1a over the numbers of a position, for telling positions apart.
#pragma once

#include <cstdint>

#include "GameState.h"

namespace fizzlebead {

struct PositionHash {
    uint64_t value = 0xcbf29ce484222325ULL;

    void Mix(int32_t number) {
        value ^= static_cast<uint32_t>(number);
        value *= 0x100000001b3ULL;
    }

    // The style and the cells in play.
    void MixBoard(const GameState& state) {
        Mix(state.game.style);
        for (int column = 1; column <= Columns; ++column)
            for (int row = 1; row <= state.position.rowsInPlay; ++row)
                Mix(state.position.board[column][row]);
    }
};

} // namespace fizzlebead
