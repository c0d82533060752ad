// The home of the saved game for a game started from the desktop's menu: the
// player's data folder for the game instead of the working directory, which
// there is the home folder. Started without the option, the game keeps its
// file in the working directory, as it always has.
#pragma once

#include <filesystem>
#include <string>

namespace fizzlebead {

// The option the desktop entry starts the game with.
inline constexpr const char* DataFolderOption = "--data-folder";

// True when the command line holds the option.
bool AsksForDataFolder(int argc, const char* const argv[]);

// The data folder: $XDG_DATA_HOME/fizzlebead when that is an absolute path
// (a relative one is ignored, as the base directory rules say), else
// $HOME/.local/share/fizzlebead; empty when neither is known.
std::filesystem::path DataFolder(const char* xdgDataHome, const char* home);

struct DataFolderResult {
    std::filesystem::path folder;
    std::string error; // why the folder cannot be used; empty when it can
};

// Makes the folder when it is missing (each new folder readable by the player
// alone).
DataFolderResult PrepareDataFolder(const char* xdgDataHome, const char* home);

// Prepares the data folder from the environment and makes it the working
// directory. On failure the working directory stays as it was and the
// returned text says why.
std::string EnterDataFolder();

struct BringOverResult {
    std::filesystem::path from; // the file left in the home folder, when there is one to bring
    std::string error;          // why it could not be brought; empty when it was, or needed not be
};

// When the folder holds no saved game yet but the home folder does, which is
// where a game started from the menu used to keep it, that file is copied in
// so the game goes on: whole or not at all, never replacing a file that is
// there. No more than a saved game can hold is read: a longer file is
// refused, as the load step would refuse it. The old file stays where and
// what it was, whatever happens. Run under the folder's lock, so that two
// copies started together bring it over once (and a copy cut short earlier
// left nothing behind).
BringOverResult BringOverSavedGame(const std::filesystem::path& folder, const char* home);

} // namespace fizzlebead
