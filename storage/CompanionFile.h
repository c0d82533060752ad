// The companion file, Fizzlebead.extra beside the saved game: where additions
// to the game keep their data, so that the saved game's 296 bytes stay as
// they always were. It holds tagged fields, each a tag, a length and that
// many bytes, in any order; a game keeps the fields it does not know and
// writes them back as they were, so a newer game's data survives an older
// game saving its own. Its format version changes only for a layout that an
// older game could not read: such a file is left alone by the older game.
//
// Layout (numbers big-endian): "FZBX", the format version (2 bytes), the
// fields (tag: 4 bytes, length: 4 bytes, the bytes), then the CRC-32 of all
// that comes before it (4 bytes).
//
// It is read and written as carefully as the saved game, in the same folder
// and under the same lock: replaced as a whole or not at all, never through
// a link nor over a file that is not the game's. A damaged companion is
// moved aside to `Fizzlebead.extra.bak` and the game goes on without its
// data; nothing about it ever touches the saved game.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

#include "FolderFiles.h"
#include "SavedGameName.h"

namespace fizzlebead {

// A field's tag: four letters, "BNUM".
using CompanionTag = quint32;
constexpr CompanionTag MakeCompanionTag(const char (&letters)[5]) {
    return (quint32(quint8(letters[0])) << 24) | (quint32(quint8(letters[1])) << 16) |
           (quint32(quint8(letters[2])) << 8) | quint32(quint8(letters[3]));
}

using CompanionFields = std::map<CompanionTag, QByteArray>;

// The format version this game writes and reads.
inline constexpr quint16 CompanionVersion = 1;
// A longer file is not a companion file.
inline constexpr qsizetype CompanionMaxSize = 1 << 20;

// The file's bytes for the fields, in tag order.
QByteArray EncodeCompanion(const CompanionFields& fields, quint16 version = CompanionVersion);

struct CompanionLoadResult {
    enum Status {
        Loaded,   // its fields are in
        Missing,  // there is none yet: the game goes on with no fields
        SetAside, // it was damaged and is kept at `keptAs`; the game goes on with no fields
        KeptOut,  // something the game must leave alone stands at its name (another
                  // program's file, a link, a newer game's file, a damaged file that
                  // cannot be moved aside): never written in this run; `reason` says why
    } status = Missing;
    QString reason; // why it was set aside or kept out
    QString keptAs; // where a damaged file now is
};

struct CompanionSaveResult {
    bool ok = false;
    QString reason; // why it was not written, for the box the caller shows
};

class CompanionFile {
public:
    // The path is made absolute now, as the saved game's is.
    explicit CompanionFile(const QString& path = QString::fromLatin1(CompanionFileName));

    const QString& path() const { return path_; }

    // Reads the file from the folder it is in, opened now and kept.
    CompanionLoadResult Load();

    std::optional<QByteArray> Get(CompanionTag tag) const;
    void Set(CompanionTag tag, const QByteArray& bytes);

    // Writes every field, those this game does not know included, replacing
    // the file as a whole; only over the file it loaded or wrote last, or
    // where there was none.
    CompanionSaveResult Save();

private:
    CompanionLoadResult SetAside(const QString& reason);

    QString path_;
    QByteArray name_;
    OpenFolder folder_;
    CompanionFields fields_;
    FileIdentity mine_; // what stands at the name from this game: nothing or its file
    QString keptOut_;   // why it is never written; empty when it may be
};

} // namespace fizzlebead
