// Files kept in one folder, written with care: the folder is opened once and
// every name is looked at, opened and replaced inside that very folder, so a
// link or a folder swapped in along the way never sends a write anywhere
// else. A file is replaced as a whole or not at all, and only while its name
// still holds what was looked at.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <ctime>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace fizzlebead {

// Which file a name stands for: its kind, device and inode, and when its
// inode last changed (a file made anew may get the number of one just
// removed), or no file at all.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0; // kind and permissions, when it exists
    timespec changed{};

    bool SameFileAs(const FileIdentity& other) const {
        return exists == other.exists &&
               (!exists || (device == other.device && inode == other.inode &&
                            (mode & S_IFMT) == (other.mode & S_IFMT) &&
                            changed.tv_sec == other.changed.tv_sec &&
                            changed.tv_nsec == other.changed.tv_nsec));
    }
};

// The identity of an open file; none when it cannot be looked at.
FileIdentity IdentityOfOpen(int fd);

// A folder opened once by its path. It stays the same folder whatever later
// happens at the path.
class OpenFolder {
public:
    OpenFolder() = default;
    explicit OpenFolder(const QString& path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;

    bool IsOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const QString& path() const { return path_; }
    int OpenError() const { return error_; } // errno of the failed open

    enum class Standing { Same, Gone, Replaced };
    // Whether the path still names this folder.
    Standing AtItsPath() const;

private:
    QString path_;
    int fd_ = -1;
    int error_ = 0;
    FileIdentity identity_;
};

// Why nothing may be written in a folder any more: it is gone from its path,
// or another folder stands there; empty while it is still there.
QString FolderLostReason(OpenFolder::Standing standing);

// What stands at the name in the folder: a link itself, or what it points to
// when `followLink`.
FileIdentity LookAt(int folder, const QByteArray& name, bool followLink = false);

// What a symbolic link at the name says; empty for anything else.
QByteArray LinkTextAt(int folder, const QByteArray& name);

// The system's reason for an error number, in the player's language.
QString SystemReason(int error);

// Why a file of this kind cannot hold a saved game; empty for a regular file.
QString NotAFileReason(mode_t mode);

struct FolderReadResult {
    enum Status { Read, Missing, Failed } status = Missing;
    QByteArray bytes;      // when Read: at most `limit` bytes
    QString error;         // when Failed
    bool link = false;     // the name is a symbolic link (read through)
    FileIdentity identity; // the file read, when Read
};

// Reads at most `limit` bytes of the regular file at the name, through a
// link when `followLink` (then `link` says so). Anything but a regular file
// (a folder, a named pipe, a device, a link to nothing) is Failed with the
// reason, and never waited on.
FolderReadResult ReadInFolder(int folder, const QByteArray& name, qsizetype limit, bool followLink);

struct FolderWriteResult {
    bool ok = false;
    QString error;         // the system's reason, when not ok
    bool replaced = false; // when not ok: the name no longer held what was expected
    FileIdentity written;  // the new file, when ok
};

// Writes the bytes to the name in the folder as a whole or not at all: into
// a new file `<name>.<process number>.saving` beside it, made to reach the
// disk, given the permissions of the file it replaces, then renamed over the
// name. The rename happens only while the name still holds `expected` (no
// file, or that very file) and `stillInPlace`, when given, agrees;
// otherwise the new file goes and nothing at the name is touched
// (`replaced`). Where nothing is expected, nothing that came meanwhile is
// replaced.
FolderWriteResult WriteInFolder(int folder, const QByteArray& name, const QByteArray& bytes,
                                const FileIdentity& expected,
                                const std::function<bool()>& stillInPlace = {});

// Renames what stands at the name (a link itself, never what it points to)
// to `backup` in the same folder, replacing an older backup that is a file,
// a link or an empty folder. On failure the name is left as it was.
FolderWriteResult MoveAsideInFolder(int folder, const QByteArray& name, const QByteArray& backup);

// Removes what copies of the game cut short left in the folder, for each of
// the names: the new files of unfinished saves
// (`<name>.<process number>.saving`) and the partial copies that bringing the
// old game into the data folder used to make (`.copying`). Only for a copy
// that holds the folder's lock: no other copy is then writing there.
void RemovePartialFiles(int folder, const QList<QByteArray>& names);

// For tests: called in every write once the new file is complete and before
// the name is looked at again to put it in place.
void SetBeforePuttingInPlace(std::function<void(const QByteArray& name)> hook);

} // namespace fizzlebead
