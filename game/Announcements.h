// What a screen reader says about the game: each cell by its colour, its
// highlight and its place, one short sentence for what each key or release
// did, the status line and the end of a game, all in the player's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BoardGeometry.h"
#include "EndOfGame.h"
#include "GameState.h"

namespace fizzlebead {

// "Blue", "Magenta", "Green", "Red" or "Yellow" for a ball, "Empty" for
// anything else (a value no picture shows draws as the white board).
std::string ColourName(int32_t colour);
// A ball of one of the five colours, not an empty cell.
bool IsBallColour(int32_t colour);
// The balls on the board in play.
int BallsInPlay(const GameState& state);
// The colour inside a sentence, where English writes it in small letters:
// "5 red balls".
std::string ColourInSentence(int32_t colour);
// The colour on its own: in a list of colours, or as the cell now under the
// cursor.
std::string ColourWord(int32_t colour);

// The highlighted block: "5 red balls, 20 points". Empty when none is shown.
std::string SelectionSentence(const GameState& state);

// The block a hint highlights and the ball the cursor goes to: "Hint: 7
// red at column 3, row 9, 42 points". Empty when no block is highlighted.
std::string HintSentence(const GameState& state);

// A cell as the player hears it on the board, its colour first and then its
// column and row: "Yellow, highlighted, 4, 5", "Empty, 1, 10".
std::string CellSentence(const GameState& state, Cell cell);

// The status line: "Score 90, Standard".
std::string StatusSentence(const GameState& state);

// What came of a key or a release.
enum class Happening {
    Highlighted,      // a block lights up
    LoneBall,         // a release on a ball with no neighbour of its colour
    EmptyCell,        // a release on an empty cell
    HighlightRemoved, // a release off the highlighted block
    Burst,            // the highlighted block bursts
    Undone,           // the last burst is taken back
    NothingToUndo,    // undo asked for while none is available
    Edge,             // the cursor cannot go further that way
    NewGame,          // a new game begins
};

struct Outcome {
    Outcome(Happening what, Cell cell = Cell{0, 0}, std::optional<Cell> cursor = std::nullopt)
        : what(what), cell(cell), cursor(cursor) {}
    Happening what;
    Cell cell;                  // the cell released on, for the releases
    std::optional<Cell> cursor; // the keyboard cursor, when it shows
};

// The one sentence for an outcome, from the game before and after it:
//   "Block of 10 yellow balls, 90 points", "Single yellow ball, no block",
//   "Highlight removed", "Burst 10 yellow, 90 points. Score 90. Now magenta",
//   "Undone. Score 0", "Nothing to undo", "Edge of the board",
//   "New game, Standard. Score 0".
// After a burst or an undo it ends with the colour now under the cursor,
// and in Continuous and MegaShift with the next column when it changed.
std::string OutcomeSentence(const GameState& before, const GameState& after,
                            const Outcome& outcome);

// The column that enters next in Continuous and MegaShift, as it will stand
// on the board from its top ball down (its bar shows it bottom first, from
// the left): "Next column, top to bottom: yellow, red, red". Empty in the
// other styles.
std::string BarColumnSentence(const GameState& state);

// The finished game as the Game Over window tells it under its title ("High
// Score!" or "Game Over!"): "No block left. Balls left: 3, breaker bonus 0,
// total 130", ending "Guest game, not counted" in a guest game.
std::string GameOverSentence(const GameState& state, const GameOverReport& report);

} // namespace fizzlebead
