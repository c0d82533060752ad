/*
 * Reads, replaces and moves aside files by name within a folder held open by descriptor, so the
 * work stays in that folder even when its path comes to mean another. A write fills a partial file
 * beside the target, syncs it, compares the target's identity with the one the caller expects and
 * only then renames the partial file into place. Reads and writes hand back an identity, which the
 * caller keeps for its next write. Partial files left by interrupted runs are found by their names
 * and removed separately.
 */
#include "FolderFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fizzlebead {

namespace {

// The hook lives in a local static, built on first use; while it is empty, WriteInFolder skips it.
std::function<void(const QByteArray&)>& BeforePuttingInPlace() {
    static std::function<void(const QByteArray&)> hook;
    return hook;
}

FileIdentity IdentityOf(const struct stat& entry) {
    return FileIdentity{true, entry.st_dev, entry.st_ino, entry.st_mode, entry.st_ctim};
}

FolderReadResult ReadFailed(const QString& reason, bool link) {
    FolderReadResult result;
    result.status = FolderReadResult::Failed;
    result.error = reason;
    result.link = link;
    return result;
}

// Reads up to `limit` bytes from an open file; false on a read error.
bool ReadUpTo(int fd, qsizetype limit, QByteArray& bytes) {
    // Room for the whole limit comes first; a file of 10 bytes ends the loop with got at 10, and
    // the array is cut to that.
    bytes.resize(limit);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(limit - got));
        // A signal interrupted the call before any byte came, so it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return true;
}

// Writes all of the bytes; false with errno set when the system refuses.
bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno, and the caller would otherwise report a
            // stale one.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        // The system may take only part of the bytes; the loop goes on with the rest.
        data += n;
        size -= n;
    }
    return true;
}

FolderWriteResult Replaced() {
    FolderWriteResult result;
    result.replaced = true;
    result.error = QCoreApplication::translate("SavedGame", "something else took the file's place");
    return result;
}

FolderWriteResult WriteFailed(const QString& error) {
    FolderWriteResult result;
    result.error = error;
    return result;
}

// Puts the finished file at a name that held nothing, replacing nothing that
// came there meanwhile: EEXIST when something did.
int PutAtFreeName(int folder, const QByteArray& partial, const QByteArray& name) {
    // Checks and renames in one step, so nothing can come in between. Only the errors listed
    // below, which can mean that this kind of rename is not supported, lead on to the next way.
    if (::renameat2(folder, partial.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without that kind of rename: a hard link never replaces.
    if (::linkat(folder, partial.constData(), folder, name.constData(), 0) == 0) {
        ::unlinkat(folder, partial.constData(), 0);
        // The file stands at its name now, so a failure to remove the partial name does not count.
        return 0;
    }
    // EPERM is how Linux reports a file system without hard links. Other errors are final, EEXIST
    // among them.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor hard links: the name was empty a moment ago.
    return ::renameat(folder, partial.constData(), folder, name.constData()) == 0 ? 0 : errno;
}

// Accepts the name, a dot, at least one digit and one of the endings: for "game",
// "game.123.saving" matches, while "game..saving" and "game.12a.saving" do not.
bool IsPartialName(const QByteArray& entry, const QByteArray& name) {
    for (const char* ending : {".saving", ".copying"}) {
        if (!entry.startsWith(name + '.') || !entry.endsWith(ending))
            continue;
        // For "game.saving" one dot meets both tests above and the length comes out as -1; mid
        // then returns the whole rest, "saving", which fails the digit test.
        const QByteArray number = entry.mid(name.size() + 1, entry.size() - name.size() - 1 -
                                                                 qsizetype(std::strlen(ending)));
        if (number.isEmpty())
            continue;
        bool digits = true;
        for (char c : number)
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            return true;
    }
    return false;
}

} // namespace

FileIdentity IdentityOfOpen(int fd) {
    struct stat opened = {};
    return ::fstat(fd, &opened) == 0 ? IdentityOf(opened) : FileIdentity{};
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// An empty reason means a regular file.
QString NotAFileReason(mode_t mode) {
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SavedGame", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SavedGame", "it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SavedGame", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SavedGame", "it is a socket, not a file");
    return QCoreApplication::translate("SavedGame", "it is not a regular file");
}

OpenFolder::OpenFolder(const QString& path) : path_(path) {
    // O_PATH needs no read permission on the folder and is enough for the calls that take a folder
    // and a name, but such a descriptor cannot list the entries.
    fd_ = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat opened = {};
    if (::fstat(fd_, &opened) == 0)
        identity_ = IdentityOf(opened);
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), error_(other.error_),
      identity_(other.identity_) {
    // Leaves the descriptor with one owner, so that it is closed once.
    other.fd_ = -1;
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    // Without this test, assigning an object to itself would close the descriptor it is about to
    // keep.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        error_ = other.error_;
        identity_ = other.identity_;
        other.fd_ = -1;
    }
    return *this;
}

// Looks the path up afresh and compares device and inode with the folder held open. A path that
// cannot be looked up, for whatever reason, counts as Gone.
OpenFolder::Standing OpenFolder::AtItsPath() const {
    struct stat now = {};
    if (::stat(QFile::encodeName(path_).constData(), &now) != 0 || !S_ISDIR(now.st_mode))
        return Standing::Gone;
    // A folder's inode changes with every name made or removed in it.
    return now.st_dev == identity_.device && now.st_ino == identity_.inode ? Standing::Same
                                                                           : Standing::Replaced;
}

// An empty answer means that the folder is still in place.
QString FolderLostReason(OpenFolder::Standing standing) {
    switch (standing) {
    case OpenFolder::Standing::Same:
        break;
    case OpenFolder::Standing::Gone:
        return QCoreApplication::translate("SavedGame", "the folder no longer exists");
    case OpenFolder::Standing::Replaced:
        // Another copy of the game may be using the new one.
        return QCoreApplication::translate(
            "SavedGame", "another folder took the place of the one the game started in");
    }
    return QString();
}

FileIdentity LookAt(int folder, const QByteArray& name, bool followLink) {
    struct stat entry = {};
    // Any failure gives the empty identity, not only a missing name. Unless followLink is set, a
    // link is described itself, not its target.
    if (::fstatat(folder, name.constData(), &entry, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return FileIdentity{};
    return IdentityOf(entry);
}

QByteArray LinkTextAt(int folder, const QByteArray& name) {
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(folder, name.constData(), text.data(), text.size());
    // readlinkat cuts a long text without saying so, hence a text that fills the whole buffer is
    // turned down.
    if (n <= 0 || n >= text.size())
        return QByteArray();
    text.resize(n);
    return text;
}

FolderReadResult ReadInFolder(int folder, const QByteArray& name, qsizetype limit,
                              bool followLink) {
    struct stat entry = {};
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return FolderReadResult{};
        return ReadFailed(SystemReason(errno), false);
    }
    const bool link = S_ISLNK(entry.st_mode);
    if (link && !followLink)
        return ReadFailed(
            QCoreApplication::translate("SavedGame", "it is a symbolic link, not a file"), true);
    // From here on entry describes the link's target. A link that leads nowhere is a failure, not
    // a missing file.
    if (link && ::fstatat(folder, name.constData(), &entry, 0) != 0)
        return ReadFailed(SystemReason(errno), true);
    // Checked before opening, because merely opening a device can have effects of its own.
    if (!S_ISREG(entry.st_mode))
        return ReadFailed(NotAFileReason(entry.st_mode), link);
    // Never waiting, even if a named pipe took the file's place meanwhile.
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return ReadFailed(SystemReason(errno), link);
    FolderReadResult result;
    result.link = link;
    struct stat opened = {};
    // The name may have changed hands since the first look, so the kind is checked again on the
    // open file, and the identity returned belongs to the very file whose bytes were read.
    if (::fstat(fd, &opened) != 0) {
        result = ReadFailed(SystemReason(errno), link);
    } else if (!S_ISREG(opened.st_mode)) {
        result = ReadFailed(NotAFileReason(opened.st_mode), link);
    } else if (!ReadUpTo(fd, limit, result.bytes)) {
        result = ReadFailed(SystemReason(errno), link);
    } else {
        result.status = FolderReadResult::Read;
        result.identity = IdentityOf(opened);
    }
    ::close(fd);
    return result;
}

FolderWriteResult WriteInFolder(int folder, const QByteArray& name, const QByteArray& bytes,
                                const FileIdentity& expected,
                                const std::function<bool()>& stillInPlace) {
    // The process number keeps two running copies apart: process 42 writes "name.42.saving", a
    // form IsPartialName recognises.
    const QByteArray partial = name + '.' + QByteArray::number(::getpid()) + ".saving";
    int fd = -1;
    // O_EXCL refuses a file that is already there. The first refusal removes it and tries again; a
    // second one is final.
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        fd = ::openat(folder, partial.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only an earlier run of this process number that was cut short
        // can have left it.
        if (fd < 0 && errno == EEXIST && attempt == 0)
            ::unlinkat(folder, partial.constData(), 0);
    }
    if (fd < 0)
        return WriteFailed(SystemReason(errno));
    // Each failure below returns through here, so no partial file is meant to stay. The result is
    // built before the call, so unlinkat cannot disturb the errno it reports.
    auto discard = [&](FolderWriteResult result) {
        ::unlinkat(folder, partial.constData(), 0);
        return result;
    };
    // The new file takes over the permissions of the one it replaces; at a free name it keeps what
    // the umask leaves of 0666.
    if (expected.exists)
        ::fchmod(fd, expected.mode & 07777);
    struct stat made = {};
    // Synced before the rename, or a crash could leave the name pointing at a file whose bytes
    // never reached the disk.
    const bool complete = WriteAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0 &&
                          ::fstat(fd, &made) == 0;
    // Kept now, because close may change errno.
    const int error = errno;
    // Some file systems report a failed write only on closing, so this counts as a failed save
    // too.
    if (::close(fd) != 0 && complete)
        return discard(WriteFailed(SystemReason(errno)));
    if (!complete)
        return discard(WriteFailed(SystemReason(error)));

    // Runs before the comparison, so a change the hook makes at the name is still noticed.
    if (BeforePuttingInPlace())
        BeforePuttingInPlace()(name);
    // The name must hold just what the caller expects, which may be nothing. stillInPlace is
    // optional and asked only when that holds.
    if (!LookAt(folder, name).SameFileAs(expected) || (stillInPlace && !stillInPlace())) {
        return discard(Replaced());
    }
    // Over an expected file, renameat swaps old for new in one step, so a reader finds one or the
    // other whole. A name expected to be free goes through PutAtFreeName.
    const int put =
        expected.exists
            ? (::renameat(folder, partial.constData(), folder, name.constData()) == 0 ? 0 : errno)
            : PutAtFreeName(folder, partial, name);
    // Something came to the free name after the check, which is reported like any other
    // replacement.
    if (put == EEXIST) {
        return discard(Replaced());
    }
    if (put != 0)
        return discard(WriteFailed(SystemReason(put)));
    FolderWriteResult result;
    result.ok = true;
    // As it is now at its name: the rename changed its inode's time.
    const FileIdentity placed = LookAt(folder, name);
    // If another file has already taken the name, the identity of the one written here is
    // returned, so that the next write can notice the difference.
    result.written =
        placed.device == made.st_dev && placed.inode == made.st_ino ? placed : IdentityOf(made);
    return result;
}

FolderWriteResult MoveAsideInFolder(int folder, const QByteArray& name, const QByteArray& backup) {
    FolderWriteResult result;
    // An older backup that is a file is replaced by this rename itself when a file is moved.
    if (::renameat(folder, name.constData(), folder, backup.constData()) == 0) {
        result.ok = true;
        return result;
    }
    const int error = errno;
    // A folder cannot replace a file and a file cannot replace a folder: take
    // the older backup away first (a folder only when it is empty).
    if (error == EISDIR || error == ENOTDIR || error == ENOTEMPTY || error == EEXIST) {
        const FileIdentity older = LookAt(folder, backup);
        // The older backup is removed only if it was found, and the rename is tried again only if
        // the removal worked.
        if (older.exists &&
            ::unlinkat(folder, backup.constData(), S_ISDIR(older.mode) ? AT_REMOVEDIR : 0) == 0 &&
            ::renameat(folder, name.constData(), folder, backup.constData()) == 0) {
            result.ok = true;
            return result;
        }
    }
    // The reason is that of the first rename, even when the second try failed for another.
    result.error = SystemReason(error);
    return result;
}

void RemovePartialFiles(int folder, const QList<QByteArray>& names) {
    // Opened anew for reading, since a folder held with O_PATH cannot be listed.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return; // a folder that cannot be read is left as it is
    // On success the stream owns the descriptor and closedir closes it; on failure it still has to
    // be closed here.
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray found(entry->d_name);
        for (const QByteArray& name : names) {
            // The process number is not compared with any running one, so this must not run while
            // another copy is saving in the folder.
            if (IsPartialName(found, name))
                ::unlinkat(folder, found.constData(), 0);
        }
    }
    ::closedir(entries);
}

// An empty function takes the hook out again.
void SetBeforePuttingInPlace(std::function<void(const QByteArray& name)> hook) {
    BeforePuttingInPlace() = std::move(hook);
}

} // namespace fizzlebead
