#include "SavedGameStore.h"

#include <QDir>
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

SavedGameStore::SavedGameStore(QString path) : path_(std::move(path)) {}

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
    const bool usable = read.status == FileReadResult::Read && !content.isEmpty() &&
                        static_cast<uint8_t>(content[0]) == 1;
    if (!usable || content.size() < static_cast<qsizetype>(SavedGameSize))
        defaults = DefaultSavedGame(random);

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
            const FileWriteResult written = WriteSavedGameFile(path_, content);
            if (!written.ok)
                tell(LoadNotice{LoadNotice::WriteFailed, written.error, {}, {}});
        }
    }

    // Start from a clean state so that nothing of an earlier game survives.
    state = GameState{};
    const DecodedGame decoded = DecodeSavedGame(ToSpan(content), defaults, screen, state);
    RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
    return decoded.Place;
}

SaveResult SavedGameStore::Save(const GameState& state, WindowPlace place,
                                ScreenSize screen) const {
    SaveResult result;
    if (!keptOut_.isEmpty()) {
        result.status = SaveResult::KeptOut;
        result.error = keptOut_;
        return result;
    }
    const FileWriteResult written =
        WriteSavedGameFile(path_, ToByteArray(EncodeSavedGame(state, place, screen)));
    if (!written.ok) {
        result.status = SaveResult::Failed;
        result.error = written.error;
        result.previousKept = written.previousKept;
        result.folderMissing = !QFileInfo(path_).absoluteDir().exists();
    }
    return result;
}

} // namespace fizzlebead
