// The saved-game file's name in the working directory, the name a file the
// game could not use is kept under, the lock file's name and the companion
// file's.
#pragma once

namespace fizzlebead {

inline constexpr char SavedGameFileName[] = "Fizzlebe.svg";

// Where a file the game could not use is kept: its name with this ending.
inline constexpr char SavedGameBackupSuffix[] = ".bak";

// Beside the folder itself, a file of the saved game's name with this ending
// is locked, and removed when the game ends.
inline constexpr char SavedGameLockSuffix[] = ".lock";

// Beside the saved game, whose bytes stay as they always were: the file
// where additions to the game keep their data.
inline constexpr char CompanionFileName[] = "Fizzlebead.extra";

} // namespace fizzlebead
