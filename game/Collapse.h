// How the board closes up after a block has burst. Every step works on
// columns 1..11 and rows 1..rowsInPlay; row 12 of the 11-row styles is never
// written.
#pragma once

#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// Balls fall towards higher rows: each column's balls end up in its lowest
// rows, in the same order, with the rows above them empty.
void DropBalls(GameState& state);

// The columns that still hold balls move to the right-hand edge in their
// order; the empty ones end up at the left. A column counts as empty when its
// bottom cell is, so the balls must have fallen first.
void CloseColumnsRight(GameState& state);

// Every row's balls move to the right-hand end of the row, in their order.
// On a board whose columns are packed downwards they stay packed.
void ShiftRowsRight(GameState& state);

// Continuous and MegaShift: each empty column, from the left, receives the
// preview column and the queue moves on one place. Returns the number of
// columns fed.
int FeedColumns(GameState& state, RandomSource& random);

// The style's closing-up after the fall, its steps in the order of its row in
// GameStyles: Standard closes the columns up to the right, Shifter shifts the
// rows right, Continuous and MegaShift do the same and then feed the empty
// columns (MegaShift shifting the rows again).
void CloseUpBoard(GameState& state, RandomSource& random);

} // namespace fizzlebead
