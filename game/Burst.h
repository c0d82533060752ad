// Bursting the highlighted block.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Cues.h"
#include "EndOfGame.h"
#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// A ball that burst, for the burst pictures.
struct BurstCell {
    int column;
    int row;
    int32_t colour;
};

// A block of 10 balls or more bursts big: the louder pop and the larger
// burst pictures.
constexpr bool BigBurst(int32_t count) {
    return count >= 10;
}

struct BurstOutcome {
    std::vector<BurstCell> burst; // columns left to right, each from the top
    int32_t count = 0;            // balls in the block
    bool big = false;             // BigBurst(count)
    bool showBursts = false;      // DisplayBursts is on: show the pictures and pause
    Cue cue = Cue::None;          // Pop1, or Pop2 for a big burst
    bool gameOver = false;        // no move is left
    GameOverReport report;        // filled when gameOver
    // With showBursts: the game as the screen shows it under the burst
    // pictures, the board before the burst without the highlight.
    std::optional<GameState> shownUnderBursts;
};

// Bursts the highlighted block (a release on it, Release.h, is the way in):
// takes the undo snapshot, empties the block, lets the balls fall, closes the
// board up in the current style (feeding new columns in Continuous and
// MegaShift), adds BlockPoints to the score and takes the highlight away.
// Undo becomes available when a move is left; when none is, the game ends
// (ShowGameOver). Without a highlighted block it does nothing.
BurstOutcome BurstBlock(GameState& state, RandomSource& random);

// The pop cue for a block of `count` balls.
Cue BurstCue(int32_t count);

// Whether some ball in play touches a ball of its own colour.
bool HasMoveLeft(const GameState& state);

} // namespace fizzlebead
