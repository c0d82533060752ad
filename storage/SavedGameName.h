// The saved-game file's name in the working directory, the name a file the
// game could not use is kept under, and the lock file's name.
#pragma once

namespace fizzlebead {

inline constexpr char SavedGameFileName[] = "Fizzlebe.svg";

// Where a file the game could not use is kept: its name with this ending.
inline constexpr char SavedGameBackupSuffix[] = ".bak";

// Where a folder cannot be locked itself, a file of the saved game's name
// with this ending is locked instead, and removed when the game ends.
inline constexpr char SavedGameLockSuffix[] = ".lock";

} // namespace fizzlebead
