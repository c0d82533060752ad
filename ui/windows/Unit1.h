// The main window: the board, the status panel with the score and the style
// name, the undo button and the menu bar. It owns the one game state.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "BoardGeometry.h"
#include "GameDriver.h"
#include "GameState.h"
#include "HintSearch.h"
#include "LazyWindow.h"
#include "MainWindowLink.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "SavedGameStore.h"
#include "SoundCues.h"

class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class BoardView;

namespace fizzlebead {
class OuterPlacement;
} // namespace fizzlebead

// The six secondary windows, each made the first time it is used.
struct SecondaryWindows {
    WindowAccess<TForm2> Statistics;
    WindowAccess<TForm3> Options;
    WindowAccess<TForm4> GameOver;
    WindowAccess<TForm5> About;
    WindowAccess<TForm6> Manual;
    WindowAccess<TForm7> VersionHistory;
};

// What the main window needs from the outside world; tests pass their own.
struct MainWindowServices {
    std::unique_ptr<fizzlebead::RandomSource> random;
    fizzlebead::CueSink* cues = nullptr;
    QString savedGamePath = QString::fromLatin1(fizzlebead::SavedGameFileName);
    // Holds the burst pictures on the screen for the given milliseconds.
    std::function<void(int)> pause;
};

class TForm1 : public QMainWindow, public MainWindowLink {
    Q_OBJECT

public:
    explicit TForm1(MainWindowServices services);
    ~TForm1() override;

    void AttachWindows(const SecondaryWindows& windows);

    // The game the windows play.
    fizzlebead::GameDriver& Driver() override { return driver_; }
    QWidget& Window() override { return *this; }
    QList<QAction*> MenuCommands() const override;
    // The one game state, for tests and benchmarks to set up a position.
    fizzlebead::GameState& Game() { return driver_.EditState(); }
    int32_t& GameVars(int slot) { return Game().GameVars[slot]; }

    // Shows what a command of the game did: the one place where the windows
    // follow the game.
    void Apply(const fizzlebead::GameReply& reply) override;

    // A dialog (Statistics, Options, Game Over) holds the main window: it is
    // disabled and no command runs until DialogClosed.
    void DialogOpened(QWidget* dialog) override;
    void DialogClosed() override;

    // The main window's outer corner as the game keeps it, in the pixels of
    // the normal size: where the player left it, whatever the zoom and the
    // window manager have done since.
    QPoint Place() const { return place_; }
    // Where the outer corner is on the screen now, at the zoom applied.
    QPoint OuterCorner() const override;
    // Shows the main window again with its outer corner at `corner` (at the
    // zoom applied): an information window that took its place has closed.
    void ShowAt(QPoint corner) override;

    // Writes the saved-game file now: the one way the game is saved.
    fizzlebead::SaveResult SaveGame();

    // Plays the cue the game asked for; None plays nothing.
    void PlayCue(fizzlebead::Cue cue) override;

    // Places the status panel's texts after they change: where they are laid
    // out in English, moved along where a longer caption or name needs it.
    void PlaceStatusTexts();

    // Menu commands and the controls of the status panel.
    QAction* NewGame1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* ExitProgram1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Options1 = nullptr;
    QAction* Statistics1 = nullptr;
    QAction* Manual1 = nullptr;
    QAction* VersionHistory1 = nullptr;
    QAction* About1 = nullptr;
    QAction* ZoomIn1 = nullptr;
    QAction* ZoomOut1 = nullptr;
    QAction* NormalSize1 = nullptr;
    QAction* ShapesOnBalls1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    BoardView* Board = nullptr;

signals:
    // The main window has closed for good: the program ends.
    void Closed();

public slots:
    void NewGame1Click();
    // Game > Hint: the search runs away from the window's thread and its
    // block shows when it answers.
    void Hint1Click();
    void ExitProgram1Click();
    void Undo1Click();
    void Options1Click();
    void Statistics1Click();
    void Manual1Click();
    void VersionHistory1Click();
    void About1Click();
    void SpeedButton1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void NormalSize1Click();
    void ShapesOnBalls1Click();
    // A mouse release at client point (x, y).
    void FormMouseUp(int x, int y);
    // A release over the cell, by the mouse or by Space or Enter on the
    // keyboard cursor.
    void ReleaseOn(fizzlebead::Cell cell);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Any release, key or menu command cancels a hint still being searched.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    // The View menu's items as the zoom and the screen allow them.
    void ShowViewChoices();
    bool ZoomInFits() const;
    void ZoomTo(int factor);
    void BuildStatusPanel();
    void ShowState();
    void ShowBurst(const fizzlebead::BurstFrame& frame);
    bool CommandsAllowed() const;
    void ShowHint(const fizzlebead::Hint& hint);
    // A save during play (a finished game, a counted new game, a reset of
    // the statistics): a failed write is told at once, in the words of the
    // save at exit, and nothing is tried again behind the player's back. A
    // file kept out since start-up, whose box said so then, is told again
    // only at exit.
    void SaveDuringPlay();
    // Tells a screen reader that the board has changed, with a sentence to
    // speak when there is one.
    void TellScreenReader(const std::string& sentence);
    fizzlebead::ScreenSize Screen() const;

    MainWindowServices services_;
    fizzlebead::OuterPlacement* placement_ = nullptr;
    QPoint place_;
    fizzlebead::SavedGameStore store_;
    fizzlebead::GameDriver driver_;
    HintSearch* hintSearch_ = nullptr;
    SecondaryWindows windows_;
    QWidget* openDialog_ = nullptr; // the dialog holding the main window
    bool quitWithoutSaving_ = false;
};
