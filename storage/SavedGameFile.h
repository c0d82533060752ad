// What a saved-game file holds and where a file the game could not use is
// kept. Reading and writing it go through the folder it lies in
// (FolderFiles.h), so nothing is ever waited on, written through a link that
// came meanwhile or left cut short.
#pragma once

#include <QByteArray>
#include <QString>

#include "SavedGameName.h"

namespace fizzlebead {

// A saved game holds 296 bytes; one more is read, so that a longer file
// shows as one.
inline constexpr qsizetype SavedGameReadLimit = 297;

// True for the bytes of a saved game of this version: 1 to 296 bytes, the
// first of them 1. A shorter file is read with the missing bytes as 26.
bool IsSavedGame(const QByteArray& bytes);

// The backup name of the file.
QString SavedGameBackupPath(const QString& path);

} // namespace fizzlebead
