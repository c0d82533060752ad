// A game session: everything between the windows and the rules. It owns the
// game (the driver), the saved game (load, save, the lock held on it), the
// window's place as the game keeps it, the hint's search and the timing of a
// burst. The windows give it the player's commands and show what it tells
// them through a SessionScreen; they never touch the game's state, the saved
// game or a thread themselves.
#pragma once

#include <QDate>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// What the session hands the windows: the game's replies and reports, its
// options, its texts and sentences, the board's geometry and the view's
// choices, all values to show.
#include "Announcements.h"
#include "BoardGeometry.h"
#include "BoardNumbers.h"
#include "Burst.h"
#include "EndOfGame.h"
#include "GameDriver.h"
#include "GameStyles.h"
#include "Par.h"
#include "Settings.h"
#include "Texts.h"
#include "ViewChoices.h"

#include "CompanionFile.h"
#include "ParSearch.h"
#include "SavedGameLock.h"
#include "SavedGameName.h"
#include "SavedGameStore.h"
#include "SessionScreen.h"
#include "SoundCues.h"

class HintSearch;
class QTimer;

namespace fizzlebead {

// What a session takes from the outside world; tests pass their own.
struct SessionServices {
    std::unique_ptr<RandomSource> random;
    CueSink* cues = nullptr;
    QString savedGamePath = QString::fromLatin1(SavedGameFileName);
    // The lock on the saved game, held as long as the session lives; none in
    // tests.
    std::unique_ptr<SavedGameLock> lock;
    // Holds the burst pictures on the screen for the given milliseconds, then
    // goes on with `then`. By default a timer, with the player's input held
    // until it has run (BurstPause.h); tests go on at once.
    std::function<void(int milliseconds, QObject* owner, std::function<void()> then)> pause;
    // Today's date, for today's board; the clock's by default.
    std::function<QDate()> today;
    // The slices of par's search for each board (Par.h); 0 searches no par.
    int parSlices = ParSlices;
    // How long after a burst or an undo the game is written to disk, so that
    // an end without warning (a broken display connection, a power cut)
    // loses at most the last move.
    int autosaveMilliseconds = 1000;
};

class GameSession final : public QObject {
    Q_OBJECT

public:
    GameSession(SessionServices services, SessionScreen& screen);
    ~GameSession() override;

    // Loads the saved game, telling the player through the screen what went
    // wrong on the way; the window's place comes with it.
    void LoadSavedGame();
    // Plays from the given state instead: for tests and benchmarks to set up a
    // position. The screen shows it at once.
    void Load(const GameState& state);

    const GameState& State() const { return driver_.State(); }
    const QString& SavedGamePath() const { return store_.path(); }

    // The main window's outer corner as the game keeps it, in the pixels of
    // the normal size.
    QPoint Place() const { return place_; }
    void SetPlace(QPoint place) { place_ = place; }

    // A dialog (Statistics, Options, Game Over) holds the game from its
    // opening to its closing: no command runs meanwhile.
    void DialogOpened() { held_ = true; }
    void DialogClosed() { held_ = false; }
    bool CommandsAllowed() const { return !held_; }

    // The player's commands. Each does nothing while a dialog holds the game.
    // A release over a cell, by the mouse or by the keyboard cursor.
    void Release(Cell cell, std::optional<Cell> cursor);
    void Undo(std::optional<Cell> cursor = std::nullopt);
    // Whether New Game must first ask "Do you really want to begin a new game?".
    bool NewGameNeedsQuestion() const { return driver_.NewGameNeedsQuestion(); }
    void NewGame();
    // Starts the hint's search away from the window's thread: its block
    // shows when it answers. Any click or key (but a lone modifier) stops it.
    void StartHint();
    void CancelHint();
    bool HintRunning() const;
    // Numbered boards. Each asks nothing: the window asks first, as for New
    // Game. PlayBoard deals the board `number` in the next game's style;
    // RestartBoard deals the board on the screen again from its start, in
    // its style, and does nothing for a game without a number.
    void PlayBoard(int32_t number);
    void RestartBoard();
    bool CanRestartBoard() const { return driver_.CanRestartBoard(); }
    // The number of the board on the screen, 0 for a game without one.
    int32_t BoardNumber() const { return driver_.State().game.boardNumber; }
    int32_t TodaysBoardNumber() const;
    // The par of the board on the screen as far as its search has gone;
    // nothing known for a game without a number.
    ParReport Par() const;
    // Waits for par's search on the board on the screen to finish, for tests.
    void WaitForPar() const;
    // The dialogs' commands.
    void GameOverClosed();
    void StoreOptions(const OptionChoices& choices);
    void ResetStatistics();
    // The View menu's choices, kept in the saved game.
    void SetZoom(int factor) { driver_.SetZoom(factor); }
    void SetShapes(bool shown) { driver_.SetShapes(shown); }

    // Plays a cue the game asked for; None plays nothing.
    void PlayCue(Cue cue);
    // The cue as the player hears it: None while Play Sounds is off.
    Cue Heard(Cue cue) const { return driver_.Heard(cue); }

    // Writes the saved game now, and the companion file beside it.
    SaveResult Save();
    // The save at exit: false when the save failed and the player chose not
    // to end without it.
    bool SaveAtExit();

protected:
    // Any release, key or menu command cancels a hint still being searched.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows what a command did: the burst pictures for the burst's pause
    // first, then the rest.
    void Apply(const GameReply& reply);
    void Finish(const GameReply& reply);
    void ShowHint(const Hint& hint);
    // Par's search follows the board on the screen, and gives way to the
    // hint and to the player: it stops at every click or key and goes on a
    // moment after the last one.
    void FollowBoard();
    void YieldToHint();
    void HoldParWhilePlaying();
    // A save during play (a finished game, a counted new game, a reset of
    // the statistics): a failed write is told at once, and nothing is tried
    // again behind the player's back.
    void SaveDuringPlay();
    // The numbered game's record beside the saved game: read back at
    // start-up, written with every save. A companion that cannot be written
    // is told once a run, at `moment` (never by the quiet save after a
    // move); the saved game goes on without it.
    void LoadCompanion(GameState& state);
    void SaveCompanion(std::optional<BoxMoment> moment);
    SaveResult Save(std::optional<BoxMoment> companionMoment);
    // The save soon after a move: quiet when it fails, as the save at exit
    // tries again and tells the player then.
    void SaveAfterMove();

    SessionServices services_;
    SessionScreen& screen_;
    SavedGameStore store_;
    CompanionFile companion_;
    bool companionFailureTold_ = false;
    GameDriver driver_;
    HintSearch* hintSearch_ = nullptr;
    ParSearch par_;
    QTimer* playing_ = nullptr; // runs from each click or key until par may go on
    QTimer* autosave_ = nullptr;
    QPoint place_;
    bool held_ = false;
    bool quitWithoutSaving_ = false;
};

} // namespace fizzlebead
