// Releases on the board as a player makes them, for the tests of the rules.
#pragma once

#include <gtest/gtest.h>

#include "Release.h"

namespace fizzlebead::testing {

// Highlights the block at (column, row) with one release and bursts it with
// a second release on the same ball.
inline BurstOutcome SelectAndBurst(GameState& state, RandomSource& random, int column, int row) {
    EXPECT_EQ(ReleaseOnCell(state, random, column, row).action, ReleaseAction::Select);
    ReleaseOutcome second = ReleaseOnCell(state, random, column, row);
    EXPECT_EQ(second.action, ReleaseAction::Burst);
    return std::move(second.burst);
}

} // namespace fizzlebead::testing
