#include "SavedGameFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SavedGameCodec.h"

namespace fizzlebead {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this kind cannot hold a saved game; empty for a regular file.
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

FileReadResult Failed(const QString& reason, bool link) {
    FileReadResult result;
    result.status = FileReadResult::Failed;
    result.error = reason;
    result.link = link;
    return result;
}

// Reads up to `limit` bytes from an open descriptor; false on a read error.
bool ReadUpTo(int fd, qsizetype limit, QByteArray& bytes) {
    bytes.resize(limit);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(limit - got));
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

// Reads the regular file at the name, opened with the given extra flags;
// `link` tells whether the name is a symbolic link.
FileReadResult ReadOpened(const QByteArray& name, int flags, bool link) {
    // Not blocking even if a named pipe took the file's place meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0)
        return Failed(SystemReason(errno), link);
    FileReadResult result;
    result.link = link;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0) {
        result = Failed(SystemReason(errno), link);
    } else if (!S_ISREG(opened.st_mode)) {
        result = Failed(NotAFileReason(opened.st_mode), link);
    } else if (!ReadUpTo(fd, static_cast<qsizetype>(SavedGameSize) + 1, result.bytes)) {
        result = Failed(SystemReason(errno), link);
    } else {
        result.status = FileReadResult::Read;
    }
    ::close(fd);
    return result;
}

} // namespace

FileReadResult ReadSavedGameFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT)
            return FileReadResult{};
        return Failed(SystemReason(errno), false);
    }
    const bool link = S_ISLNK(entry.st_mode);
    struct stat target = {};
    if (::stat(name.constData(), &target) != 0)
        return Failed(SystemReason(errno), link);
    if (!S_ISREG(target.st_mode))
        return Failed(NotAFileReason(target.st_mode), link);
    return ReadOpened(name, 0, link);
}

bool IsSavedGame(const QByteArray& bytes) {
    return !bytes.isEmpty() && bytes.size() <= static_cast<qsizetype>(SavedGameSize) &&
           static_cast<uint8_t>(bytes[0]) == 1;
}

QString SymbolicLinkText(const QString& path) {
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text.data(), text.size());
    if (n <= 0 || n >= text.size())
        return QString();
    text.resize(n);
    return QFile::decodeName(text);
}

NameContent InspectSavedGameName(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    NameContent content;
    if (::lstat(name.constData(), &entry) != 0)
        return content;
    if (S_ISLNK(entry.st_mode)) {
        content.kind = NameContent::Link;
        content.linkText = SymbolicLinkText(path);
        return content;
    }
    if (S_ISREG(entry.st_mode)) {
        // Never through a link that took the file's place since the look.
        const FileReadResult read = ReadOpened(name, O_NOFOLLOW, false);
        if (read.status == FileReadResult::Read &&
            (read.bytes.isEmpty() || IsSavedGame(read.bytes))) {
            content.kind = NameContent::SavedGame;
            return content;
        }
    }
    content.kind = NameContent::Other;
    return content;
}

FileWriteResult WriteSavedGameFile(const QString& path, const QByteArray& bytes,
                                   const std::function<bool()>& stillInPlace) {
    FileWriteResult result;
    QSaveFile file(path);
    // Never fall back to writing the file in place: that could leave it cut short.
    file.setDirectWriteFallback(false);
    auto fail = [&](const QString& error) {
        result.error = error;
        result.previousKept = QFileInfo(path).isFile();
        return result;
    };
    // Unbuffered, so that a short write (a full disk) shows here: a buffered
    // flush takes it for success and the commit would put a cut-short file in
    // place of the old one. Writing on after a short write gives the system's
    // reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (stillInPlace && !stillInPlace()) {
        file.cancelWriting();
        result.replaced = true;
        return fail(
            QCoreApplication::translate("SavedGame", "something else took the file's place"));
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return fail(error);
        }
        written += n;
    }
    if (!file.commit())
        return fail(file.errorString());
    result.ok = true;
    return result;
}

QString SavedGameBackupPath(const QString& path) {
    return path + QLatin1String(SavedGameBackupSuffix);
}

FileWriteResult MoveSavedGameFileAside(const QString& path) {
    FileWriteResult result;
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(SavedGameBackupPath(path));
    if (::rename(from.constData(), to.constData()) == 0) {
        result.ok = true;
        return result;
    }
    const int error = errno;
    // A folder cannot replace a file and a file cannot replace a folder: take
    // the older backup away first (a folder only when it is empty).
    if (error == EISDIR || error == ENOTDIR || error == ENOTEMPTY || error == EEXIST) {
        struct stat older = {};
        if (::lstat(to.constData(), &older) == 0 &&
            (S_ISDIR(older.st_mode) ? ::rmdir(to.constData()) : ::unlink(to.constData())) == 0 &&
            ::rename(from.constData(), to.constData()) == 0) {
            result.ok = true;
            return result;
        }
    }
    result.error = SystemReason(error);
    result.previousKept = true;
    return result;
}

} // namespace fizzlebead
