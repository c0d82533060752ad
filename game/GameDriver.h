// The game as the windows play it: the one game state, the random source and
// the commands a player gives; the driver owns the state and the source. Every command answers with
// a GameReply that tells the windows all they have to show; the windows keep no rule of their own
// and never change the state themselves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Announcements.h"
#include "BoardGeometry.h"
#include "Burst.h"
#include "Cues.h"
#include "EndOfGame.h"
#include "GameState.h"
#include "Hint.h"
#include "Random.h"
#include "Settings.h"

namespace fizzlebead {

// The burst pictures held over the board before the balls fall.
struct BurstFrame {
    GameState under;              // the board as it was, without the highlight
    std::vector<BurstCell> cells; // the balls that burst, each shown as a burst picture
    bool big = false;             // the big burst pictures (BigBurst)
};

// The finished game, for the Game Over window.
struct GameOverHandOff {
    GameOverReport report;
    Cue cue = Cue::None; // played as the window shows; None with sounds off
    // What a screen reader says as the window opens: the balls left, the
    // bonus, the total and a new high score.
    std::string sentence;
};

// What a command did, as the windows show it. An empty reply: nothing changed.
struct GameReply {
    // The highlight came or went: the board is painted again.
    bool highlightChanged = false;
    // The balls, the score or the undo changed (a burst, an undo, a new game):
    // the board and the status panel show the state again at once.
    bool boardChanged = false;
    // A new game began: the status panel shows its style.
    bool newGame = false;
    // The cells in play whose ball or highlight changed, columns left to
    // right, each from the top.
    std::vector<Cell> changedCells;
    std::optional<BurstFrame> burst;
    Cue cue = Cue::None; // already silenced when Play Sounds is off
    // What a screen reader says of the command: one short sentence, empty
    // when there is nothing to say.
    std::string sentence;
    std::optional<GameOverHandOff> gameOver;
    // The game is written to disk now (a counted game, a finished game, a
    // reset of the statistics).
    bool saveNow = false;

    bool changed() const { return highlightChanged || boardChanged; }
};

class GameDriver {
public:
    explicit GameDriver(std::unique_ptr<RandomSource> random) : random_(std::move(random)) {}

    const GameState& State() const { return state_; }
    // Plays from the given state: a loaded saved game, or a position that a
    // test or a benchmark sets up.
    void Load(const GameState& state) { state_ = state; }
    RandomSource& Random() { return *random_; }

    // A release over a cell, by the mouse or by the keyboard cursor: the
    // block is highlighted, the highlight goes, or the highlighted block
    // bursts. Any cell is safe. `cursor` is the keyboard cursor's cell while
    // it shows, whose new colour the sentence tells after a burst.
    GameReply Release(Cell cell, std::optional<Cell> cursor = std::nullopt);

    // Shows a hint found for the position on the board (FindHint, best run
    // on a copy of State() away from the windows' thread): its block is
    // highlighted as a release on its ball would, and the sentence is
    // "Hint: 7 red balls, 42 points". No hint, or one found for another
    // position, does nothing.
    GameReply ShowHint(const Hint& hint);

    // Takes the last burst back; nothing but a sentence when there is
    // nothing to undo.
    GameReply Undo(std::optional<Cell> cursor = std::nullopt);

    // Whether New Game must first ask "Do you really want to begin a new game?".
    bool NewGameNeedsQuestion() const;
    // New Game going ahead: after a Yes, or when nobody was asked.
    GameReply NewGame();
    // The Game Over window has closed: the finished game is counted and the
    // next game begins.
    GameReply GameOverClosed();
    // A new game of the board `number` (a board number), in the style
    // chosen for the next game; asked first as New Game is.
    GameReply PlayBoard(int32_t number);
    // Restart Board: the board on the screen from its start, in its style;
    // nothing for a game without a number.
    bool CanRestartBoard() const;
    GameReply RestartBoard();

    // The Options window's choices.
    GameReply StoreOptions(const OptionChoices& choices);
    // Games played, averages and high scores back to 0, on disk at once.
    GameReply ResetStatistics();

    // The View menu: the zoom factor (kept within 1..4) and the shapes on
    // the balls; both are kept in the saved game and change no play.
    void SetZoom(int factor);
    void SetShapes(bool shown);

    // The cue as the player hears it: None while Play Sounds is off.
    Cue Heard(Cue cue) const;

private:
    GameReply Replied(const GameState& before, GameReply reply,
                      const std::optional<Outcome>& told) const;

    std::unique_ptr<RandomSource> random_;
    GameState state_;
};

} // namespace fizzlebead
