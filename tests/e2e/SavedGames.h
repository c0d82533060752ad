// Saved-game files for the end-to-end tests: written from a board as text
// and read back into a game state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameState.h"
#include "SavedGameCodec.h"

namespace fizzlebead::e2e {

struct StyleStatistics {
    int32_t gamesPlayed = 0;
    int32_t averageScore = 0; // hundredths
    int32_t highScore = 0;    // whole points
};

// Option bits as the file holds them.
constexpr uint8_t PlaySoundsBit = 1;
constexpr uint8_t ConfirmEndGameBit = 2;
constexpr uint8_t DecimalAveragesBit = 4;
constexpr uint8_t DisplayBurstsBit = 8;

struct SavedGame {
    int32_t style = Standard;
    // The bottom rows of the board, top first, as in the tests' text boards.
    std::vector<std::string> rows{};
    // Columns of the queue from the preview on, each a ball letter per cell,
    // top first ("GYY" is a green ball over two yellow ones).
    std::vector<std::string> queue{};
    std::array<StyleStatistics, 4> statistics{};
    uint8_t options = ConfirmEndGameBit | DecimalAveragesBit | DisplayBurstsBit;
    int32_t score = 0; // whole points
    // Balls stored in row 12, which Continuous and MegaShift never play.
    std::string row12{};
    int zoom = 1; // the View menu's zoom factor, 1 to 4
    bool shapes = false;
    WindowPlace place{}; // the main window's outer corner, in normal-size pixels
};

SavedGameBytes Encode(const SavedGame& game);

// The game with the main window's outer corner at (left, top).
inline SavedGame WithPlace(SavedGame game, int left, int top) {
    game.place = WindowPlace{left, top};
    return game;
}

// The file as the program would read it, and its board rows 1..12 as text.
GameState Decode(const SavedGameBytes& bytes);
WindowPlace DecodePlace(const SavedGameBytes& bytes);
std::vector<std::string> AllRows(const GameState& state);

// The rows in play for the style, top first, from rows given for the bottom.
std::vector<std::string> PaddedRows(int32_t style, const std::vector<std::string>& bottomRows);

} // namespace fizzlebead::e2e
