// Reading and writing the saved-game file on disk. A save replaces the file
// as a whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace fizzlebead {

// The file's name in the working directory.
inline const char* SavedGameFileName = "Fizzlebe.svg";

struct FileReadResult {
    enum Status { Read, Missing, Failed } status = Missing;
    QByteArray bytes; // when Read
    QString error;    // the system's reason, when Failed
};

// Reads the file: all of it, or its first 296 bytes when it is longer (a
// saved game holds no more). A path that names a directory is Failed.
FileReadResult ReadSavedGameFile(const QString& path);

struct FileWriteResult {
    bool ok = false;
    QString error; // the system's reason, when not ok
};

// Writes the bytes through a temporary file and a rename, so a failed save
// leaves the previous file as it was.
FileWriteResult WriteSavedGameFile(const QString& path, const QByteArray& bytes);

} // namespace fizzlebead
