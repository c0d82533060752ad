// The saved game of one run: loaded at start-up, written whenever the game
// asks (a counted game, a reset of the statistics, the end of a game, the
// exit). A file the game could not use is moved aside before anything is
// written; when even that fails it is never written in this run.
#pragma once

#include <QString>
#include <functional>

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
    QString error;              // the system's reason (Failed) or why the file is kept out
    bool previousKept = false;  // when Failed
    bool folderMissing = false; // when Failed: the folder that should hold the file is gone
};

class SavedGameStore {
public:
    explicit SavedGameStore(QString path = QString::fromLatin1(SavedGameFileName));

    const QString& path() const { return path_; }

    // The load step of start-up. A missing file -> CreatedMissing and the
    // default file is written. A file the game cannot use (another version,
    // unreadable, not a regular file, or a symbolic link to any of these) is
    // first moved aside (the link itself, never its target), then
    // ResetIncompatible or ReadFailed, then the default file is written; an
    // empty regular file holds nothing to keep and is written over. When the
    // move fails the notice says why and the file is never written in this
    // run. A failed write gives WriteFailed and play goes on with the default
    // content. The loaded game is then set up for play (queue refill,
    // QueueHead 1, style) and counts as in progress. Returns the window's place.
    WindowPlace Load(RandomSource& random, ScreenSize screen, GameState& state,
                     const std::function<void(const LoadNotice&)>& notify);

    // Writes the whole state and the window's place, replacing the file as a whole.
    SaveResult Save(const GameState& state, WindowPlace place, ScreenSize screen) const;

private:
    QString path_;
    QString keptOut_; // why the file is never written in this run; empty when it may be
};

} // namespace fizzlebead
