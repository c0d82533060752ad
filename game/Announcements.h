// What a screen reader says about the board: the colour a player sees in a
// cell, and short sentences for what the player would otherwise only see.
#pragma once

#include <cstdint>
#include <string>

#include "GameState.h"

namespace fizzlebead {

// "Blue", "Magenta", "Green", "Red" or "Yellow" for a ball, "Empty" for
// anything else (a value no picture shows draws as the white board).
std::string ColourName(int32_t colour);

// The highlighted block: "5 red balls, 20 points". Empty when none is shown.
std::string SelectionSentence(const GameState& state);

// A hint's block once highlighted: "Hint: 7 red balls, 42 points".
std::string HintSentence(const GameState& state);

// The score as the status panel shows it, "Score: 140".
std::string ScoreSentence(const GameState& state);

// The column that enters next in Continuous and MegaShift, from its top
// ball down: "Next column: yellow, red, red". Empty in the other styles.
std::string NextColumnSentence(const GameState& state);

// After a burst, an undo or a new game: the score, and the next column where
// the style feeds columns ("Score: 140. Next column: yellow, red, red").
std::string BoardChangeSentence(const GameState& state);

} // namespace fizzlebead
