// Loading the saved game at start-up and saving it at shutdown, as the main
// window calls them. The window owns the message texts and boxes; these
// functions only say which message is due.
#pragma once

#include <QString>
#include <functional>

#include "GameState.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "SavedGameFile.h"

namespace fizzlebead {

enum class LoadNotice {
    None,
    CreatedMissing,    // there was no file; a default one is written
    ResetIncompatible, // the file is of another version (or empty); it is reset to default
    ReadFailed,        // the file could not be read; a default game is played, the file left alone
    WriteFailed,       // the default file could not be written; play goes on with its content
};

struct LoadReport {
    LoadNotice notice = LoadNotice::None; // the last notice given
    QString error;                        // the system's reason for ReadFailed/WriteFailed
    WindowPlace place;                    // where the main window goes
};

// The load step of start-up. A missing file -> notify(CreatedMissing, "") and
// the default file is written; a first byte other than 1 (an empty file too)
// -> notify(ResetIncompatible, "") and the default file is written; then the
// game is read. Each notice comes before the write it announces. A failed
// write gives notify(WriteFailed, reason) and play goes on with the default
// content; a failed read gives notify(ReadFailed, reason) and a complete
// default game, leaving the file as it is. The loaded game is then set up
// for play (queue refill, QueueHead 1, style) and counts as in progress.
// No other path writes the file.
LoadReport LoadSavedGame(const QString& path, RandomSource& random, ScreenSize screen,
                         GameState& state,
                         const std::function<void(LoadNotice, const QString&)>& notify);

// Writes the whole state and the window's place, replacing the file as a whole.
FileWriteResult SaveGame(const QString& path, const GameState& state, WindowPlace place,
                         ScreenSize screen);

} // namespace fizzlebead
