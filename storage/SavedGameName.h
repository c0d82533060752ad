// The saved-game file's name in the working directory, and the name a file
// the game could not use is kept under.
#pragma once

namespace fizzlebead {

inline constexpr char SavedGameFileName[] = "Fizzlebe.svg";

// Where a file the game could not use is kept: its name with this ending.
inline constexpr char SavedGameBackupSuffix[] = ".bak";

} // namespace fizzlebead
