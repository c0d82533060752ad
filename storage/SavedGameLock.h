// One running copy per saved game: a lock on the folder that holds the file
// (and on the folder of the file a symbolic link points to). The kernel drops
// the lock when the process ends in any way, so a crashed run never leaves it
// stuck, and no lock file is left beside the saved game.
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
    // alone. False also where the folder cannot be locked at all (no lock
    // support, no read permission): the game then runs as it always did.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    std::vector<int> descriptors_;
    bool heldElsewhere_ = false;
};

} // namespace fizzlebead
