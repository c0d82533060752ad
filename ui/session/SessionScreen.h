// What the game session tells the window that shows the game, and what it
// asks the player through it. The main window is the one that implements it;
// tests record what it is told.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "GameDriver.h"
#include "SavedGameCodec.h"

namespace fizzlebead {

// When a box about the saved game is shown, which decides what it stands over.
enum class BoxMoment {
    Starting,    // the load step, before any window shows
    Playing,     // a save during play failed: over the dialog that asked for it, if any
    AfterMoving, // a save first moved aside what had taken the file's place
    Ending,      // the save at exit
};

class SessionScreen {
public:
    // The burst pictures over the board as it was before the burst; they stay
    // for the burst's pause.
    virtual void ShowBurst(const BurstFrame& frame) = 0;
    // Everything else a command did: the board, the status panel and a
    // screen reader's sentence.
    virtual void ShowReply(const GameReply& reply) = 0;
    // A hint's block is highlighted: the keyboard cursor goes to its ball.
    virtual void ShowHintAt(Cell cell) = 0;
    // The game has ended: the Game Over window opens.
    virtual void OpenGameOver(const GameOverHandOff& handOff) = 0;
    virtual void TellPlayer(const QString& message, BoxMoment moment) = 0;
    // A save at exit failed: true when the player ends without saving.
    virtual bool AskQuitWithoutSaving(const QString& message) = 0;
    // Where the player has put the window since the session last heard, in
    // the pixels of the normal size, when the window system knows of a move
    // not yet told.
    virtual std::optional<QPoint> UntoldPlace() const = 0;
    // The screen's size in the pixels of the normal size.
    virtual ScreenSize Screen() const = 0;

protected:
    ~SessionScreen() = default;
};

} // namespace fizzlebead
