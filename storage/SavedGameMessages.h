// What the player is told about the saved-game file: at start-up, when a
// save fails, when another copy of the game already uses the file or none
// can be kept away, and when the data folder cannot be used.
#pragma once

#include <QString>

#include "SavedGameStore.h"

namespace fizzlebead {

// The box for a notice of the load step.
QString LoadMessage(const QString& path, const LoadNotice& notice);

// The box for a save that did not happen (a Failed or KeptOut result).
QString SaveFailedMessage(const QString& path, const SaveResult& result);

// The box of a save that first moved aside what had taken the file's place.
QString MovedAsideMessage(const QString& path, const SaveResult& result);

// The box of a second copy started on a saved game already in use.
QString AlreadyRunningMessage(const QString& path);

// The box of a game that cannot lock its saved game in any way.
QString NoLockMessage(const QString& path, const QString& reason);

// The box of a game started from the menu whose data folder cannot be used.
QString DataFolderFailedMessage(const QString& reason, const QString& workingFolder);

// The box of a saved game that cannot be brought into the data folder.
QString BringOverFailedMessage(const QString& from, const QString& folder, const QString& reason);

// The box of additional data that cannot be kept in the companion file.
QString CompanionSaveFailedMessage(const QString& path, const QString& reason);

} // namespace fizzlebead
