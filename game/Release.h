// What a mouse release on a board cell does: highlight a block, take the
// highlight away, or burst the highlighted block.
#pragma once

#include "Burst.h"
#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

enum class ReleaseAction { Nothing, Select, Cancel, Burst };

struct ReleaseOutcome {
    ReleaseAction action = ReleaseAction::Nothing;
    BurstOutcome burst; // what the burst did, when action is Burst
};

// A mouse release on cell (column, row), remembered in ClickColumn/ClickRow:
//   Burst:   a block is highlighted and the cell belongs to it: it bursts;
//   Cancel:  a block is highlighted and the cell does not belong to it: the
//            highlight goes and nothing else changes;
//   Select:  nothing is highlighted and the cell holds a ball that touches a
//            ball of its colour (left, right, above or below): its block is
//            highlighted;
//   Nothing: anything else, and nothing changes but the remembered cell.
// Any column and row is safe: cells outside columns 1..11 and rows
// 1..rowsInPlay read empty and unmarked.
ReleaseOutcome ReleaseOnCell(GameState& state, RandomSource& random, int column, int row);

} // namespace fizzlebead
