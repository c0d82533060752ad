#include "SavedGameLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SavedGameName.h"

namespace fizzlebead {

namespace {

const QByteArray LockFileName = QByteArray(SavedGameFileName) + SavedGameLockSuffix;

// What the game writes in a lock file it makes: a file at that name holding
// anything else is not the game's.
const QByteArray LockFileMark = "Fizzlebead lock\n";

// A write lock on the whole file, owned by the open file (so two locks of one
// process keep each other out too); the older per-process kind where the
// system has no other.
int TryRecordLock(int fd) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    return ::fcntl(fd, F_SETLK, &whole) == 0 ? 0 : errno;
}

// Whether another process holds a lock on the file, for a lock file this
// copy may only read (another player's).
bool LockedByAnother(int fd) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &whole) != 0 && ::fcntl(fd, F_GETLK, &whole) != 0)
        return false;
    return whole.l_type != F_UNLCK;
}

bool IsHeldError(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EACCES;
}

struct Attempt {
    enum Outcome { Locked, HeldElsewhere, Failed } outcome = Failed;
    int fd = -1;
    QString reason; // when Failed
};

Attempt Failed(const QString& reason) {
    return Attempt{Attempt::Failed, -1, reason};
}

// The lock on the folder itself, opened inside the folder opened before.
Attempt LockFolderItself(const OpenFolder& folder) {
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failed(SystemReason(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Attempt{Attempt::Locked, fd, {}};
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return Attempt{Attempt::HeldElsewhere, -1, {}};
    return Failed(SystemReason(error));
}

// The game's own lock file: it is this user's and holds the game's mark.
bool IsTheGamesLockFile(int fd) {
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || opened.st_uid != ::geteuid())
        return false;
    QByteArray content(LockFileMark.size() + 1, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, content.data(), content.size(), 0);
    return n == LockFileMark.size() && content.left(n) == LockFileMark;
}

// An existing lock file this copy may not write: held by another copy or
// not, it cannot lock it.
Attempt ProbeReadOnly(const OpenFolder& folder, int openError) {
    const int fd = ::openat(folder.fd(), LockFileName.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat opened = {};
        const bool held =
            ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && LockedByAnother(fd);
        ::close(fd);
        if (held)
            return Attempt{Attempt::HeldElsewhere, -1, {}};
    }
    return Failed(SystemReason(openError));
}

// The record lock on the lock file in the folder, made when missing. Never
// opens anything but a regular file, and never waits.
Attempt LockTheLockFile(const OpenFolder& folder) {
    const char* name = LockFileName.constData();
    // A copy that ends removes its file while it holds the lock: a lock taken
    // on a file no longer under the name is let go and taken again.
    for (int round = 0; round < 5; ++round) {
        const FileIdentity there = LookAt(folder.fd(), LockFileName);
        if (there.exists && !S_ISREG(there.mode))
            return Failed(NotAFileReason(there.mode));
        const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
        const int fd = there.exists ? ::openat(folder.fd(), name, flags)
                                    : ::openat(folder.fd(), name, flags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && (errno == ENOENT || errno == EEXIST))
            continue; // its holder ended, or another copy made it, meanwhile
        if (fd < 0 && errno == EACCES && there.exists)
            return ProbeReadOnly(folder, errno);
        if (fd < 0)
            return Failed(SystemReason(errno));
        const bool made = !there.exists;
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            const QString reason = NotAFileReason(opened.st_mode);
            ::close(fd);
            return Failed(reason);
        }
        // Marked before it is locked: a copy that finds it meanwhile and
        // ends up holding it knows it for the game's.
        if (made) [[maybe_unused]]
            const ssize_t n = ::write(fd, LockFileMark.constData(), LockFileMark.size());
        const int error = TryRecordLock(fd);
        const bool stillNamed = LookAt(folder.fd(), LockFileName).SameFileAs(IdentityOfOpen(fd));
        if (error == 0 && stillNamed)
            return Attempt{Attempt::Locked, fd, {}};
        if (made && stillNamed && error != 0 && !IsHeldError(error))
            ::unlinkat(folder.fd(), name, 0); // a file that locks nothing is not left behind
        ::close(fd);
        if (!stillNamed)
            continue;
        if (IsHeldError(error))
            return Attempt{Attempt::HeldElsewhere, -1, {}};
        return Failed(SystemReason(error));
    }
    return Failed(SystemReason(EAGAIN));
}

// Lets go of the lock file, removing it when it is the game's own and still
// at its name.
void ReleaseLockFile(const OpenFolder& folder, int fd) {
    if (IsTheGamesLockFile(fd) && LookAt(folder.fd(), LockFileName).SameFileAs(IdentityOfOpen(fd)))
        ::unlinkat(folder.fd(), LockFileName.constData(), 0);
    ::close(fd);
}

} // namespace

SavedGameLock::SavedGameLock(const QString& path) {
    const QFileInfo file(path);
    QStringList folders{file.absolutePath()};
    if (file.isSymLink()) {
        const QString target = file.canonicalFilePath();
        if (!target.isEmpty() && QFileInfo(target).absolutePath() != folders.first())
            folders << QFileInfo(target).absolutePath();
    }
    for (const QString& folder : folders) {
        if (!heldElsewhere_)
            Lock(folder);
    }
    if (heldElsewhere_) {
        for (Held& held : held_) {
            if (held.fileLock >= 0)
                ReleaseLockFile(held.folder, held.fileLock);
            held.fileLock = -1;
        }
        return;
    }
    if (unlockable_.isEmpty()) {
        for (const Held& held : held_)
            RemovePartialFiles(held.folder.fd(),
                               {QByteArray(SavedGameFileName), QByteArray(CompanionFileName)});
    }
}

void SavedGameLock::Lock(const QString& path) {
    Held held{OpenFolder(path)};
    auto unlockable = [&](const QString& folderReason, const QString& fileReason) {
        if (!unlockable_.isEmpty())
            unlockable_ += QStringLiteral("; ");
        unlockable_ +=
            QCoreApplication::translate(
                "SavedGame", "the folder %1 cannot be locked (%2), nor a lock file in it (%3)")
                .arg(path, folderReason, fileReason);
    };
    if (!held.folder.IsOpen()) {
        const QString reason = SystemReason(held.folder.OpenError());
        return unlockable(reason, reason);
    }
    const Attempt itself = LockFolderItself(held.folder);
    if (itself.outcome == Attempt::HeldElsewhere) {
        heldElsewhere_ = true;
        return;
    }
    held.folderLock = itself.fd;
    const Attempt file = LockTheLockFile(held.folder);
    held.fileLock = file.fd;
    if (file.outcome == Attempt::HeldElsewhere)
        heldElsewhere_ = true;
    else if (itself.outcome == Attempt::Failed && file.outcome == Attempt::Failed)
        unlockable(itself.reason, file.reason);
    held_.push_back(std::move(held));
}

SavedGameLock::~SavedGameLock() {
    for (Held& held : held_) {
        if (held.fileLock >= 0)
            ReleaseLockFile(held.folder, held.fileLock);
        if (held.folderLock >= 0)
            ::close(held.folderLock);
    }
}

} // namespace fizzlebead
