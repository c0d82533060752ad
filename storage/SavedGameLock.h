// One running copy per saved game: a lock on the folder that holds the file
// (and on the folder of the file a symbolic link points to). Two kinds of
// lock are taken on each folder where they can be: a lock on the folder
// itself, and a record lock on the file `Fizzlebe.svg.lock` in it, which
// network file systems share between their clients. So a copy that can have
// only one kind (a file system without `flock`, as some network file systems
// are; a folder the player may write but not read) still keeps out one that
// has the other. The kernel drops both when the process ends in any way, so
// a crashed run never leaves a lock stuck; the lock file goes when the game
// ends, and one a crashed run left is taken over and goes at the end of the
// next. Only a lock file the game made is ever removed: anything else at that
// name stays as it is, and is never waited on.
#pragma once

#include <QString>
#include <vector>

#include "FolderFiles.h"

namespace fizzlebead {

class SavedGameLock {
public:
    // Tries to take the lock for the saved-game file at `path`, without
    // waiting. Once it is this copy's, what copies cut short left in the
    // folders (unfinished saves and copies) is removed.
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
    struct Held {
        OpenFolder folder;
        int folderLock = -1; // the folder opened for its lock
        int fileLock = -1;   // the lock file
    };
    void Lock(const QString& folder);

    std::vector<Held> held_;
    bool heldElsewhere_ = false;
    QString unlockable_;
};

} // namespace fizzlebead
