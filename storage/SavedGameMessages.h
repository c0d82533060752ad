// What the player is told about the saved-game file: at start-up, when a
// save fails, and when another copy of the game already uses the file.
#pragma once

#include <QString>

#include "SavedGameStore.h"

namespace fizzlebead {

// The box for a notice of the load step.
QString LoadMessage(const QString& path, const LoadNotice& notice);

// The box for a save that did not happen (a Failed or KeptOut result).
QString SaveFailedMessage(const QString& path, const SaveResult& result);

// The box of a second copy started on a saved game already in use.
QString AlreadyRunningMessage(const QString& path);

} // namespace fizzlebead
