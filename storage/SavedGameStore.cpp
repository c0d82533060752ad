#include "SavedGameStore.h"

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

LoadReport LoadSavedGame(const QString& path, RandomSource& random, ScreenSize screen,
                         GameState& state,
                         const std::function<void(LoadNotice, const QString&)>& notify) {
    LoadReport report;
    auto tell = [&](LoadNotice notice, const QString& error) {
        report.notice = notice;
        report.error = error;
        if (notify)
            notify(notice, error);
    };

    // The file's bytes, or the default content when they cannot be used.
    const FileReadResult read = ReadSavedGameFile(path);
    QByteArray content = read.bytes;
    SavedGameBytes defaults{};
    const bool usable = read.status == FileReadResult::Read && !content.isEmpty() &&
                        static_cast<uint8_t>(content[0]) == 1;
    if (!usable || content.size() < static_cast<qsizetype>(SavedGameSize))
        defaults = DefaultSavedGame(random);

    if (read.status == FileReadResult::Failed) {
        // Leave the file alone: it may still hold the player's data.
        tell(LoadNotice::ReadFailed, read.error);
        content = ToByteArray(defaults);
    } else if (!usable) {
        tell(read.status == FileReadResult::Missing ? LoadNotice::CreatedMissing
                                                    : LoadNotice::ResetIncompatible,
             QString());
        content = ToByteArray(defaults);
        const FileWriteResult written = WriteSavedGameFile(path, content);
        if (!written.ok)
            tell(LoadNotice::WriteFailed, written.error);
    }

    // Start from a clean state so that nothing of an earlier game survives.
    state = GameState{};
    const DecodedGame decoded = DecodeSavedGame(ToSpan(content), defaults, screen, state);
    RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
    report.place = decoded.Place;
    return report;
}

FileWriteResult SaveGame(const QString& path, const GameState& state, WindowPlace place,
                         ScreenSize screen) {
    return WriteSavedGameFile(path, ToByteArray(EncodeSavedGame(state, place, screen)));
}

} // namespace fizzlebead
