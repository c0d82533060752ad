#include "SavedGameLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SavedGameName.h"

namespace fizzlebead {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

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
        QString reason;
        if (!LockFolder(folder, reason))
            LockWithFile(folder, reason);
    }
}

bool SavedGameLock::LockFolder(const QString& folder, QString& reason) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        folders_.push_back(fd);
        return true;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        heldElsewhere_ = true;
        return true;
    }
    reason = SystemReason(error);
    return false;
}

void SavedGameLock::LockWithFile(const QString& folder, const QString& folderReason) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(SavedGameFileName) +
                         QLatin1String(SavedGameLockSuffix);
    const QByteArray name = QFile::encodeName(path);
    auto unlockable = [&](int error) {
        if (!unlockable_.isEmpty())
            unlockable_ += QStringLiteral("; ");
        unlockable_ +=
            QCoreApplication::translate(
                "SavedGame", "the folder %1 cannot be locked (%2), nor a lock file in it (%3)")
                .arg(folder, folderReason, SystemReason(error));
    };
    // A working directory that is gone has no path to put a lock file at.
    if (!QFileInfo(folder).isAbsolute())
        return unlockable(ENOENT);
    // A copy that ends removes the file while it holds the lock: a lock taken
    // on a file no longer under the name is let go and taken again.
    for (int round = 0; round < 5; ++round) {
        int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const bool made = fd >= 0;
        if (fd < 0 && errno == EEXIST) {
            fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue; // its holder ended meanwhile
        }
        if (fd < 0)
            return unlockable(errno);
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            const int error = S_ISREG(opened.st_mode) ? errno : EINVAL;
            ::close(fd);
            return unlockable(error);
        }
        const int error = TryRecordLock(fd);
        if (error == EAGAIN || error == EACCES) {
            ::close(fd);
            heldElsewhere_ = true;
            return;
        }
        if (error != 0) {
            // A file that locks nothing is not left behind.
            if (made)
                ::unlink(name.constData());
            ::close(fd);
            return unlockable(error);
        }
        struct stat named = {};
        if (::stat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino) {
            files_.push_back({fd, path});
            return;
        }
        ::close(fd);
    }
    unlockable(EAGAIN);
}

SavedGameLock::~SavedGameLock() {
    for (const LockFile& file : files_) {
        ::unlink(QFile::encodeName(file.path).constData());
        ::close(file.fd);
    }
    for (int fd : folders_)
        ::close(fd);
}

} // namespace fizzlebead
