// The saved game of one run: loaded at start-up, written whenever the game
// asks (a counted game, a reset of the statistics, the end of a game, the
// exit). A file the game could not use is moved aside before anything is
// written; when even that fails it is never written in this run. Right
// before every write the name is looked at again: anything but a saved game
// or the link accepted at start-up is moved aside first, so nothing that
// took the file's place while the game ran is written over or through. The
// folder is opened once, at start-up: every look and write happens in it,
// and a folder moved away or replaced at its path is never written.
#pragma once

#include <QString>
#include <functional>

#include "FolderFiles.h"
#include "GameState.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "SavedGameFile.h"

namespace fizzlebead {

// What the load step tells the player, in order, each before the write it
// announces.
struct LoadNotice {
    enum Kind {
        CreatedMissing,    // there was no file; a default one is written
        ResetIncompatible, // the file is of another version (or empty); a default one is written
        ReadFailed,        // the file could not be read as a file; a default one is written
        WriteFailed,       // the default file could not be written; play goes on with its content
    } kind = CreatedMissing;
    QString reason;    // why the file could not be read or written (ReadFailed, WriteFailed)
    QString keptAs;    // where the file the game could not use now is, when it was moved aside
    QString moveError; // why it could not be moved aside: it then stays, never written
};

struct SaveResult {
    enum Status {
        Saved,
        Failed,  // the write failed; `previousKept` says whether an old file is there, unchanged
        KeptOut, // the file is one the game could not use nor move aside: it is not written
    } status = Saved;
    QString error;               // the system's reason (Failed) or why the file is kept out
    bool previousKept = false;   // when Failed
    bool folderMissing = false;  // when Failed: the folder that should hold the file is gone
    bool folderReplaced = false; // when Failed: another folder stands at the folder's path
    bool inTheWay = false;       // when Failed: what took the file's place cannot be moved aside
    QString keptAs;              // where what took the file's place was moved, when it was
};

class SavedGameStore {
public:
    // The path is made absolute now, so that a working directory removed
    // later changes nothing.
    explicit SavedGameStore(const QString& path = QString::fromLatin1(SavedGameFileName));

    const QString& path() const { return path_; }

    // The load step of start-up. A missing file -> CreatedMissing and the
    // default file is written. A file the game cannot use (another version,
    // unreadable, not a regular file, or a symbolic link to any of these) is
    // first moved aside (the link itself, never its target; a file longer
    // than a saved game is another program's), then
    // ResetIncompatible or ReadFailed, then the default file is written; an
    // empty regular file holds nothing to keep and is written over. When the
    // move fails the notice says why and the file is never written in this
    // run. A failed write gives WriteFailed and play goes on with the default
    // content. The loaded game is then set up for play (queue refill,
    // QueueHead 1, style) and counts as in progress. Returns the window's place.
    WindowPlace Load(RandomSource& random, ScreenSize screen, GameState& state,
                     const std::function<void(const LoadNotice&)>& notify);

    // Writes the whole state and the window's place, replacing the file as a
    // whole; what took the file's place meanwhile is moved aside first.
    SaveResult Save(const GameState& state, WindowPlace place, ScreenSize screen);

private:
    // Where a save goes: the name itself, or the file the accepted link
    // points to, and what stands there now.
    struct Target {
        bool usable = false; // false: something else stands at the name
        int folder = -1;
        QByteArray name;
        FileIdentity expected;
        bool throughLink = false;
    };
    void OpenTheFolder();
    Target WriteTarget() const;
    // The accepted link still names the target's very file.
    bool LinkStillNames(const Target& target) const;
    // Takes a link to the saved game `read` for the one to write through.
    void AcceptLink(const FileIdentity& read);
    FolderWriteResult MoveAside() const;
    // Writes the bytes, moving aside whatever is in the way first.
    SaveResult Write(const QByteArray& bytes);

    QString path_;
    QByteArray name_;       // the file's name in its folder
    OpenFolder folder_;     // opened at start-up
    QString keptOut_;       // why the file is never written in this run; empty when it may be
    QByteArray linkText_;   // the link to a saved game accepted at start-up; empty when none
    OpenFolder linkFolder_; // the folder of the file it pointed to then
    QByteArray linkName_;   // that file's name in it
};

} // namespace fizzlebead
