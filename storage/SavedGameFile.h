// Reading, writing and moving aside the saved-game file on disk. A save
// replaces the file as a whole or not at all; nothing here ever waits on the
// file (a named pipe of the file's name is refused, not opened for good).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "SavedGameName.h"

namespace fizzlebead {

struct FileReadResult {
    enum Status { Read, Missing, Failed } status = Missing;
    QByteArray bytes;  // when Read
    QString error;     // the reason, when Failed
    bool link = false; // the name is a symbolic link (read through)
};

// Reads the file: all of it, or its first 297 bytes when it is longer (a
// saved game holds 296, so a longer file shows as one). A symbolic link is
// followed. Anything but a regular file (a folder, a named pipe, a device, a
// link to nothing) is Failed, with the reason, and is never opened.
FileReadResult ReadSavedGameFile(const QString& path);

// True for the bytes of a saved game of this version: 1 to 296 bytes, the
// first of them 1. A shorter file is read with the missing bytes as 26.
bool IsSavedGame(const QByteArray& bytes);

// What stands at a name, seen without following a link.
struct NameContent {
    enum Kind {
        Nothing,   // no such name (or it cannot be looked at: the write will say why)
        SavedGame, // a regular file holding a saved game, or empty
        Link,      // a symbolic link, whatever it points to
        Other,     // anything else: another file, a folder, a named pipe, a device
    } kind = Nothing;
    QString linkText; // what a link says, unresolved
};
NameContent InspectSavedGameName(const QString& path);

// What a symbolic link says, unresolved; empty for anything else.
QString SymbolicLinkText(const QString& path);

struct FileWriteResult {
    bool ok = false;
    QString error;             // the system's reason, when not ok
    bool previousKept = false; // when not ok: a file of that name is there, unchanged
    bool replaced = false;     // when not ok: the name changed while the file was being made
};

// Writes the bytes through a temporary file and a rename, so a failed save
// leaves the previous file as it was. A symbolic link is written through.
// `stillInPlace`, when given, is asked once the temporary file is open and
// before anything is written: false cancels the write (`replaced`), and
// nothing at the name is touched.
FileWriteResult WriteSavedGameFile(const QString& path, const QByteArray& bytes,
                                   const std::function<bool()>& stillInPlace = {});

// Renames the file (or the link itself, never what it points to) to its
// backup name, replacing an older backup that is a file, a link or an empty
// folder. On failure the file is where it was.
FileWriteResult MoveSavedGameFileAside(const QString& path);

// The backup name of the file.
QString SavedGameBackupPath(const QString& path);

} // namespace fizzlebead
