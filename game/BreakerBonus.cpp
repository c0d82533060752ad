/*
 * Works out the bonus from the balls left: 10000 less 2000 for each, so three leave 4000, and five
 * or more leave 0.
 */
#include "EndOfGame.h"

namespace fizzlebead {

int32_t BreakerBonusFor(const GameState& state) {
    int32_t bonus = 10000;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (state.Board[column][row] != EmptyCell && bonus >= 2000)
                bonus -= 2000;
        }
    }
    return bonus;
}

} // namespace fizzlebead
