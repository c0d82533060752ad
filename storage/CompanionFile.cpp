/*
 * Reads and writes a small file of tagged fields, guarded by a checksum, through a folder that
 * Load opens and keeps. Load either takes the fields in, finds none, moves a damaged file aside or
 * records in keptOut_ why the file must be left alone, which makes later saves refuse. Get and Set
 * touch only the fields in memory; Save encodes them all and passes mine_ to WriteInFolder as the
 * file it expects to replace. Load has to come before Save, which otherwise reports the folder as
 * gone.
 */
#include "CompanionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <sys/stat.h>

namespace fizzlebead {

namespace {

const QByteArray Magic = "FZBX";
constexpr qsizetype HeaderSize = 6;   // the magic and the version
constexpr qsizetype FieldHead = 8;    // a field's tag and length
constexpr qsizetype ChecksumSize = 4; // the CRC-32 at the end

quint32 Crc32(const char* data, qsizetype size) {
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        // Through quint8, because char may be signed and a byte above 127 would then set the upper
        // bits as well.
        crc ^= quint8(data[i]);
        // 0u - (crc & 1u) is all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendNumber(QByteArray& bytes, quint32 value) {
    char number[4];
    qToBigEndian(value, number);
    bytes.append(number, 4);
}

// Does not check the size: the caller makes sure that four bytes follow `at`.
quint32 NumberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

struct Decoded {
    enum Kind { Fields, NotOurs, Damaged, Newer } kind = Fields;
    CompanionFields fields;
};

Decoded Decode(const QByteArray& bytes) {
    Decoded result;
    if (!bytes.startsWith(Magic)) {
        result.kind = Decoded::NotOurs;
        return result;
    }
    // The verdict stays Damaged until something below changes it, so a plain return reports
    // damage.
    result.kind = Decoded::Damaged;
    if (bytes.size() < HeaderSize + ChecksumSize || bytes.size() > CompanionMaxSize)
        return result;
    const quint16 version = qFromBigEndian<quint16>(bytes.constData() + Magic.size());
    const qsizetype end = bytes.size() - ChecksumSize;
    if (Crc32(bytes.constData(), end) != NumberAt(bytes, end))
        return result;
    // Tested after the checksum, so a newer file is recognised only if it keeps the magic, the
    // place of the version, the size limit and the closing CRC.
    if (version > CompanionVersion) {
        result.kind = Decoded::Newer;
        return result;
    }
    if (version == 0)
        return result;
    for (qsizetype at = HeaderSize; at < end;) {
        if (end - at < FieldHead)
            return result;
        const CompanionTag tag = NumberAt(bytes, at);
        const quint32 length = NumberAt(bytes, at + 4);
        at += FieldHead;
        // The length is compared with what is left instead of being added to `at`, so a huge one
        // cannot overflow. With 20 bytes left, 20 fits and 21 is damage, as is a tag seen before.
        if (length > quint32(end - at) || result.fields.count(tag) != 0)
            return result;
        result.fields[tag] = bytes.mid(at, length);
        at += length;
    }
    result.kind = Decoded::Fields;
    return result;
}

} // namespace

// With no fields this gives 10 bytes, header and checksum, the smallest size Decode accepts.
QByteArray EncodeCompanion(const CompanionFields& fields, quint16 version) {
    QByteArray bytes = Magic;
    char number[2];
    qToBigEndian(version, number);
    bytes.append(number, 2);
    for (const auto& [tag, field] : fields) {
        AppendNumber(bytes, tag);
        AppendNumber(bytes, quint32(field.size()));
        bytes.append(field);
    }
    AppendNumber(bytes, Crc32(bytes.constData(), bytes.size()));
    return bytes;
}

CompanionFile::CompanionFile(const QString& path)
    : path_(QFileInfo(path).absoluteFilePath()),
      name_(QFile::encodeName(QFileInfo(path).fileName())) {}

CompanionLoadResult CompanionFile::SetAside(const QString& reason) {
    CompanionLoadResult result;
    result.reason = reason;
    const FolderWriteResult moved =
        MoveAsideInFolder(folder_.fd(), name_, name_ + SavedGameBackupSuffix);
    // Keeping the reason in keptOut_ stops Save from overwriting the damaged data that could not
    // be moved.
    if (!moved.ok) {
        result.status = CompanionLoadResult::KeptOut;
        keptOut_ = result.reason =
            QCoreApplication::translate("SavedGame", "it is damaged and cannot be moved aside: %1")
                .arg(moved.error);
        return result;
    }
    result.status = CompanionLoadResult::SetAside;
    result.keptAs = path_ + QLatin1String(SavedGameBackupSuffix);
    return result;
}

CompanionLoadResult CompanionFile::Load() {
    CompanionLoadResult result;
    fields_.clear();
    keptOut_.clear();
    mine_ = FileIdentity{};
    if (!folder_.IsOpen())
        folder_ = OpenFolder(QFileInfo(path_).absolutePath());
    if (!folder_.IsOpen()) {
        // Nothing to read; the save says why it cannot write either.
        if (folder_.OpenError() == ENOENT)
            return result;
        result.status = CompanionLoadResult::KeptOut;
        keptOut_ = result.reason = SystemReason(folder_.OpenError());
        return result;
    }
    // One byte more than allowed is asked for, so that a file that is too long shows as such in
    // Decode instead of looking merely cut short.
    const FolderReadResult read = ReadInFolder(folder_.fd(), name_, CompanionMaxSize + 1, false);
    auto keepOut = [&](const QString& reason) {
        result.status = CompanionLoadResult::KeptOut;
        keptOut_ = result.reason = reason;
        return result;
    };
    if (read.status == FolderReadResult::Missing)
        return result;
    if (read.status == FolderReadResult::Failed)
        return keepOut(read.error);
    // Set before the empty case returns, so that Save can replace an empty file too.
    mine_ = read.identity;
    if (read.bytes.isEmpty())
        return result; // holds nothing to keep
    const Decoded decoded = Decode(read.bytes);
    switch (decoded.kind) {
    case Decoded::Fields:
        fields_ = decoded.fields;
        result.status = CompanionLoadResult::Loaded;
        return result;
    case Decoded::NotOurs:
        return keepOut(QCoreApplication::translate("SavedGame", "it is another program's file"));
    case Decoded::Newer:
        return keepOut(
            QCoreApplication::translate("SavedGame", "a newer version of the game wrote it"));
    case Decoded::Damaged:
        break;
    }
    // Once the file is moved its name is free, and Save has to expect nothing there.
    mine_ = FileIdentity{};
    return SetAside(QCoreApplication::translate("SavedGame", "it is damaged"));
}

std::optional<QByteArray> CompanionFile::Get(CompanionTag tag) const {
    const auto found = fields_.find(tag);
    // A field that is present but holds no bytes is returned as an empty array, not as nullopt.
    if (found == fields_.end())
        return std::nullopt;
    return found->second;
}

void CompanionFile::Set(CompanionTag tag, const QByteArray& bytes) {
    fields_[tag] = bytes;
}

CompanionSaveResult CompanionFile::Save() {
    CompanionSaveResult result;
    if (!keptOut_.isEmpty()) {
        result.reason = keptOut_;
        return result;
    }
    result.reason =
        FolderLostReason(folder_.IsOpen() ? folder_.AtItsPath() : OpenFolder::Standing::Gone);
    if (!result.reason.isEmpty())
        return result;
    // Never over another program's file, even one that took the place of
    // this game's under the same number.
    const FolderReadResult there = ReadInFolder(folder_.fd(), name_, CompanionMaxSize + 1, false);
    // A missing, empty or unreadable file passes here; WriteInFolder still compares what stands at
    // the name with mine_.
    if (there.status == FolderReadResult::Read && !there.bytes.isEmpty() &&
        Decode(there.bytes).kind != Decoded::Fields) {
        result.reason =
            QCoreApplication::translate("SavedGame", "something else took the file's place");
        return result;
    }
    const FolderWriteResult written =
        WriteInFolder(folder_.fd(), name_, EncodeCompanion(fields_), mine_);
    if (!written.ok) {
        result.reason = written.error;
        return result;
    }
    // The file just written is a new one, so the next Save would be refused if it still expected
    // the old identity.
    mine_ = written.written;
    result.ok = true;
    return result;
}

} // namespace fizzlebead
