#include "SavedGameStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "StartUp.h"

namespace fizzlebead {

namespace {

QByteArray ToByteArray(const SavedGameBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

std::span<const uint8_t> ToSpan(const QByteArray& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

} // namespace

SavedGameStore::SavedGameStore(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {}

WindowPlace SavedGameStore::Load(RandomSource& random, ScreenSize screen, GameState& state,
                                 const std::function<void(const LoadNotice&)>& notify) {
    auto tell = [&](const LoadNotice& notice) {
        if (notify)
            notify(notice);
    };

    // The file's bytes, or the default content when they cannot be used.
    const FileReadResult read = ReadSavedGameFile(path_);
    QByteArray content = read.bytes;
    SavedGameBytes defaults{};
    const bool usable = read.status == FileReadResult::Read && IsSavedGame(content);
    if (!usable || content.size() < static_cast<qsizetype>(SavedGameSize))
        defaults = DefaultSavedGame(random);
    if (usable && read.link) {
        linkText_ = SymbolicLinkText(path_);
        linkTarget_ = QFileInfo(path_).canonicalFilePath();
    }

    if (!usable) {
        LoadNotice notice;
        notice.kind = read.status == FileReadResult::Missing  ? LoadNotice::CreatedMissing
                      : read.status == FileReadResult::Failed ? LoadNotice::ReadFailed
                                                              : LoadNotice::ResetIncompatible;
        notice.reason = read.error;
        // An empty file holds nothing to keep; a link is always moved, so
        // that what it points to is never touched.
        const bool nothingToKeep =
            read.status == FileReadResult::Missing ||
            (read.status == FileReadResult::Read && content.isEmpty() && !read.link);
        if (!nothingToKeep) {
            const FileWriteResult moved = MoveSavedGameFileAside(path_);
            if (moved.ok)
                notice.keptAs = SavedGameBackupPath(path_);
            else
                keptOut_ = notice.moveError = moved.error;
        }
        tell(notice);
        content = ToByteArray(defaults);
        if (keptOut_.isEmpty()) {
            const SaveResult written = Write(content);
            if (written.status != SaveResult::Saved)
                tell(LoadNotice{LoadNotice::WriteFailed, written.error, {}, {}});
        }
    }

    // Start from a clean state so that nothing of an earlier game survives.
    state = GameState{};
    const DecodedGame decoded = DecodeSavedGame(ToSpan(content), defaults, screen, state);
    RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
    return decoded.Place;
}

SaveResult SavedGameStore::Save(const GameState& state, WindowPlace place, ScreenSize screen) {
    if (!keptOut_.isEmpty()) {
        SaveResult result;
        result.status = SaveResult::KeptOut;
        result.error = keptOut_;
        return result;
    }
    return Write(ToByteArray(EncodeSavedGame(state, place, screen)));
}

QString SavedGameStore::WritePath() const {
    const NameContent atName = InspectSavedGameName(path_);
    if (atName.kind == NameContent::Link) {
        if (linkText_.isEmpty() || atName.linkText != linkText_ ||
            QFileInfo(path_).canonicalFilePath() != linkTarget_)
            return QString();
        const NameContent atTarget = InspectSavedGameName(linkTarget_);
        return atTarget.kind == NameContent::Nothing || atTarget.kind == NameContent::SavedGame
                   ? linkTarget_
                   : QString();
    }
    return atName.kind == NameContent::Other ? QString() : path_;
}

SaveResult SavedGameStore::Write(const QByteArray& bytes) {
    SaveResult result;
    auto fail = [&](const QString& error) {
        result.status = SaveResult::Failed;
        result.error = error;
        return result;
    };
    // Looked at by the path the game started with: a working directory
    // that is gone says nothing about it.
    if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir()) {
        result.folderMissing = true;
        return fail(QCoreApplication::translate("SavedGame", "the folder no longer exists"));
    }
    // A few rounds at most: each one moves aside what took the file's place.
    for (int round = 0; round < 3; ++round) {
        const QString target = WritePath();
        if (target.isEmpty()) {
            const FileWriteResult moved = MoveSavedGameFileAside(path_);
            if (!moved.ok) {
                result.inTheWay = true;
                result.previousKept = true;
                return fail(moved.error);
            }
            result.keptAs = SavedGameBackupPath(path_);
            linkText_.clear();
            linkTarget_.clear();
            continue;
        }
        // Looked at again once the temporary file is open: a link put in
        // place after that is replaced by the rename, never written through.
        const FileWriteResult written =
            WriteSavedGameFile(target, bytes, [&] { return WritePath() == target; });
        if (written.replaced)
            continue;
        if (!written.ok) {
            result.previousKept = written.previousKept;
            result.folderMissing = !QFileInfo(QFileInfo(path_).absolutePath()).isDir();
            return fail(written.error);
        }
        return result;
    }
    return fail(
        QCoreApplication::translate("SavedGame", "something else keeps taking the file's place"));
}

} // namespace fizzlebead
