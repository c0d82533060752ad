// The saved-game file "Fizzlebe.svg" as pure functions between its 296 bytes
// and the game state. Numbers are unsigned, high byte first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

constexpr std::size_t SavedGameSize = 296;
using SavedGameBytes = std::array<uint8_t, SavedGameSize>;

// The main window's outer top-left corner in screen pixels.
struct WindowPlace {
    int32_t Left = 0;
    int32_t Top = 0;
};

struct ScreenSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// The content of a new file: version 1, window and score 0, a freshly dealt
// board (dealt in file order), no statistics, option bits 15, both styles
// Standard, guest mode off and an empty queue.
SavedGameBytes DefaultSavedGame(RandomSource& random);

// The file's bytes for the state and the window's place. Values too large for
// their field are written as the largest the field holds; an edge beyond the
// screen, or negative, as 0.
SavedGameBytes EncodeSavedGame(const GameState& state, WindowPlace place, ScreenSize screen);

struct DecodedGame {
    WindowPlace Place;            // edges not below the screen's size read as 0
    bool StoredQueueEmpty = true; // every stored queue cell read as empty
};

// Reads a file's bytes into the state: the score, board rows 1..12, the
// statistics, the preferences, the style and guest flag of the game, and
// queue positions 1..11. A file shorter than 296 bytes
// reads every missing byte from `defaults` (a new file's content). The rest of
// the state is left alone.
DecodedGame DecodeSavedGame(std::span<const uint8_t> bytes, const SavedGameBytes& defaults,
                            ScreenSize screen, GameState& state);

} // namespace fizzlebead
