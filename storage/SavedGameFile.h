// Reading, writing and moving aside the saved-game file on disk. A save
// replaces the file as a whole or not at all; nothing here ever waits on the
// file (a named pipe of the file's name is refused, not opened for good).
#pragma once

#include <QByteArray>
#include <QString>

#include "SavedGameName.h"

namespace fizzlebead {

struct FileReadResult {
    enum Status { Read, Missing, Failed } status = Missing;
    QByteArray bytes;  // when Read
    QString error;     // the reason, when Failed
    bool link = false; // the name is a symbolic link (read through)
};

// Reads the file: all of it, or its first 296 bytes when it is longer (a
// saved game holds no more). A symbolic link is followed. Anything but a
// regular file (a folder, a named pipe, a device, a link to nothing) is
// Failed, with the reason, and is never opened.
FileReadResult ReadSavedGameFile(const QString& path);

struct FileWriteResult {
    bool ok = false;
    QString error;             // the system's reason, when not ok
    bool previousKept = false; // when not ok: a file of that name is there, unchanged
};

// Writes the bytes through a temporary file and a rename, so a failed save
// leaves the previous file as it was. A symbolic link is written through.
FileWriteResult WriteSavedGameFile(const QString& path, const QByteArray& bytes);

// Renames the file (or the link itself, never what it points to) to its
// backup name, replacing an older backup that is a file, a link or an empty
// folder. On failure the file is where it was.
FileWriteResult MoveSavedGameFileAside(const QString& path);

// The backup name of the file.
QString SavedGameBackupPath(const QString& path);

} // namespace fizzlebead
