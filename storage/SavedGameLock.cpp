#include "SavedGameLock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fizzlebead {

SavedGameLock::SavedGameLock(const QString& path) {
    const QFileInfo file(path);
    QStringList folders{file.absolutePath()};
    if (file.isSymLink()) {
        const QString target = file.canonicalFilePath();
        if (!target.isEmpty() && QFileInfo(target).absolutePath() != folders.first())
            folders << QFileInfo(target).absolutePath();
    }
    for (const QString& folder : folders) {
        const int fd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            descriptors_.push_back(fd);
            continue;
        }
        heldElsewhere_ = heldElsewhere_ || errno == EWOULDBLOCK;
        ::close(fd);
    }
}

SavedGameLock::~SavedGameLock() {
    for (int fd : descriptors_)
        ::close(fd);
}

} // namespace fizzlebead
