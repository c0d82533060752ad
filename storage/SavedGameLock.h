// One running copy per saved game: a lock on the folder that holds the file
// (and on the folder of the file a symbolic link points to). The kernel drops
// the lock when the process ends in any way, so a crashed run never leaves it
// stuck, and no lock file is left beside the saved game. Where a folder
// cannot be locked itself (a file system without `flock`, as some network
// file systems are; a folder the player may write but not read), a record
// lock on a lock file in it, which network file systems share between their
// clients, stands in; the file goes when the game ends.
#pragma once

#include <QString>
#include <vector>

namespace fizzlebead {

class SavedGameLock {
public:
    // Tries to take the lock for the saved-game file at `path`, without
    // waiting.
    explicit SavedGameLock(const QString& path);
    ~SavedGameLock();
    SavedGameLock(const SavedGameLock&) = delete;
    SavedGameLock& operator=(const SavedGameLock&) = delete;

    // Another running copy holds the lock: this one must leave the file
    // alone.
    bool HeldElsewhere() const { return heldElsewhere_; }

    // Why a folder could not be locked in any way, so that nothing keeps a
    // second copy away; empty when every folder is locked.
    const QString& Unlockable() const { return unlockable_; }

private:
    struct LockFile {
        int fd;
        QString path;
    };
    // Locks the folder itself; false when it cannot be locked that way.
    bool LockFolder(const QString& folder, QString& reason);
    void LockWithFile(const QString& folder, const QString& folderReason);

    std::vector<int> folders_;
    std::vector<LockFile> files_;
    bool heldElsewhere_ = false;
    QString unlockable_;
};

} // namespace fizzlebead
