/*
 * Loads the saved game at start-up and writes it back later, working inside one folder held open
 * so that a folder moved or replaced meanwhile is noticed. Load reads and checks the file, moves
 * an unusable one aside, writes defaults in its place and decodes the content into the game state.
 * Save encodes the state and goes through the same Write, which looks afresh at what lies under
 * the name before writing. Load must come first: it alone accepts a symbolic link and records in
 * `keptOut_` that a file could not be moved, and without it Save would move a link aside.
 */
#include "SavedGameStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "StartUp.h"

namespace fizzlebead {

namespace {

QByteArray ToByteArray(const SavedGameBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A view, not a copy: the byte array must outlive the span and stay unchanged while it is used.
std::span<const uint8_t> ToSpan(const QByteArray& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

} // namespace

// The path is made absolute here, so a later change of working directory does not redirect the
// game's file.
SavedGameStore::SavedGameStore(const QString& path)
    : path_(QFileInfo(path).absoluteFilePath()),
      name_(QFile::encodeName(QFileInfo(path).fileName())) {}

WindowPlace SavedGameStore::Load(RandomSource& random, ScreenSize screen, GameState& state,
                                 const std::function<void(const LoadNotice&)>& notify) {
    auto tell = [&](const LoadNotice& notice) {
        if (notify)
            notify(notice);
    };

    OpenTheFolder();
    FolderReadResult read;
    if (folder_.IsOpen()) {
        read = ReadInFolder(folder_.fd(), name_, SavedGameReadLimit, true);
    } else if (folder_.OpenError() != ENOENT) {
        read.status = FolderReadResult::Failed;
        read.error = SystemReason(folder_.OpenError());
    }

    // The file's bytes, or the default content when they cannot be used.
    QByteArray content = read.bytes;
    SavedGameBytes defaults{};
    // A file shorter than SavedGameSize can still be usable; it then needs real defaults beside
    // its own bytes for decoding. A full-length one draws nothing from `random` here.
    const bool usable = read.status == FolderReadResult::Read && IsSavedGame(content);
    if (!usable || content.size() < static_cast<qsizetype>(SavedGameSize))
        defaults = DefaultSavedGame(random);
    // An unusable file's link is not accepted, so `linkText_` stays empty and no later save goes
    // through it.
    if (usable && read.link)
        AcceptLink(read.identity);

    if (!usable) {
        LoadNotice notice;
        // An empty file was read but fails IsSavedGame, so it counts as incompatible, yet it is
        // written over without a backup.
        notice.kind = read.status == FolderReadResult::Missing  ? LoadNotice::CreatedMissing
                      : read.status == FolderReadResult::Failed ? LoadNotice::ReadFailed
                                                                : LoadNotice::ResetIncompatible;
        notice.reason = read.error;
        // An empty file holds nothing to keep; a link is always moved, so
        // that what it points to is never touched.
        const bool nothingToKeep =
            read.status == FolderReadResult::Missing ||
            (read.status == FolderReadResult::Read && content.isEmpty() && !read.link);
        if (!nothingToKeep) {
            // A failed move puts its reason in `keptOut_`, which doubles as the flag that blocks
            // this write and every later Save; the reason must therefore not be empty.
            const FolderWriteResult moved = MoveAside();
            if (moved.ok)
                notice.keptAs = SavedGameBackupPath(path_);
            else
                keptOut_ = notice.moveError = moved.error;
        }
        tell(notice);
        content = ToByteArray(defaults);
        // A failure here does not set `keptOut_`: the game starts from the defaults and later
        // saves try again.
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

// Once open, the folder is never opened again; one that could not be opened at Load is tried again
// by Write.
void SavedGameStore::OpenTheFolder() {
    // The folder is the one the game starts with, whatever comes later.
    if (!folder_.IsOpen())
        folder_ = OpenFolder(QFileInfo(path_).absolutePath());
}

// Sets the three link fields together and only after all checks, so a non-empty `linkText_` means
// the other two are valid. For /games/Fizzlebe.svg linking to ../saves/a.svg they become that
// text, the folder /saves and the name a.svg.
void SavedGameStore::AcceptLink(const FileIdentity& read) {
    const QByteArray text = LinkTextAt(folder_.fd(), name_);
    // The link is resolved once, here; what it resolved to must be the very
    // file that was read.
    const QFileInfo target(QFileInfo(path_).canonicalFilePath());
    if (text.isEmpty() || target.filePath().isEmpty())
        return;
    OpenFolder where(target.absolutePath());
    const QByteArray name = QFile::encodeName(target.fileName());
    if (!where.IsOpen() || !LookAt(where.fd(), name).SameFileAs(read))
        return;
    linkText_ = text;
    linkFolder_ = std::move(where);
    linkName_ = name;
}

FolderWriteResult SavedGameStore::MoveAside() const {
    if (!folder_.IsOpen()) {
        FolderWriteResult result;
        result.error = SystemReason(folder_.OpenError());
        return result;
    }
    return MoveAsideInFolder(folder_.fd(), name_, name_ + SavedGameBackupSuffix);
}

// Both halves are needed: the text shows a link that was pointed elsewhere, the identity a
// different file put where the unchanged link leads.
bool SavedGameStore::LinkStillNames(const Target& target) const {
    return LinkTextAt(folder_.fd(), name_) == linkText_ &&
           LookAt(folder_.fd(), name_, true).SameFileAs(target.expected);
}

// Decides where the next write goes and which file it may replace. A free name, an empty file and
// a saved game are usable; anything else is left for Write to move aside.
SavedGameStore::Target SavedGameStore::WriteTarget() const {
    Target target;
    const FileIdentity atName = LookAt(folder_.fd(), name_);
    auto holdsSavedGame = [](const FolderReadResult& read) {
        return read.status == FolderReadResult::Read &&
               (read.bytes.isEmpty() || IsSavedGame(read.bytes));
    };
    if (!atName.exists || S_ISREG(atName.mode)) {
        const FolderReadResult read = ReadInFolder(folder_.fd(), name_, SavedGameReadLimit, false);
        target.usable = !atName.exists || holdsSavedGame(read);
        target.folder = folder_.fd();
        target.name = name_;
        target.expected = read.identity;
        return target;
    }
    // Neither a file nor the accepted link: the target goes back unfilled.
    if (!S_ISLNK(atName.mode) || linkText_.isEmpty() ||
        LinkTextAt(folder_.fd(), name_) != linkText_)
        return target;
    // The accepted link, written through while it still names a saved game
    // at the place it named at start-up.
    const FolderReadResult read = ReadInFolder(folder_.fd(), name_, SavedGameReadLimit, true);
    target.usable =
        holdsSavedGame(read) && LookAt(linkFolder_.fd(), linkName_).SameFileAs(read.identity);
    target.folder = linkFolder_.fd();
    target.name = linkName_;
    target.expected = read.identity;
    target.throughLink = true;
    return target;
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
    OpenTheFolder();
    const OpenFolder::Standing standing =
        folder_.IsOpen() ? folder_.AtItsPath() : OpenFolder::Standing::Gone;
    result.folderMissing = standing == OpenFolder::Standing::Gone;
    result.folderReplaced = standing == OpenFolder::Standing::Replaced;
    if (standing != OpenFolder::Standing::Same)
        return fail(FolderLostReason(standing));
    // A few rounds at most: each one moves aside what took the file's place.
    for (int round = 0; round < 3; ++round) {
        const Target target = WriteTarget();
        if (!target.usable) {
            const FolderWriteResult moved = MoveAside();
            if (!moved.ok) {
                result.inTheWay = true;
                result.previousKept = true;
                return fail(moved.error);
            }
            result.keptAs = SavedGameBackupPath(path_);
            // The accepted link may just have been moved away, so a new link under the name must
            // not pass for it.
            linkText_.clear();
            continue;
        }
        const FolderWriteResult written = WriteInFolder(
            target.folder, target.name, bytes, target.expected,
            target.throughLink ? std::function<bool()>([&] { return LinkStillNames(target); })
                               : std::function<bool()>());
        // The file was no longer the expected one, so the next round looks again instead of
        // overwriting it.
        if (written.replaced)
            continue;
        if (!written.ok) {
            const FileIdentity previous = LookAt(target.folder, target.name);
            result.previousKept = previous.exists && S_ISREG(previous.mode);
            // Asked again because the folder can vanish during the write.
            result.folderMissing = folder_.AtItsPath() == OpenFolder::Standing::Gone;
            return fail(written.error);
        }
        return result;
    }
    return fail(
        QCoreApplication::translate("SavedGame", "something else keeps taking the file's place"));
}

} // namespace fizzlebead
