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

class StatisticsDialog;
class OptionsDialog;
class GameOverDialog;
class AboutWindow;
class ManualWindow;
class VersionHistoryWindow;
class BoardView;

namespace fizzlebead {
class OuterPlacement;
} // namespace fizzlebead

// The six secondary windows, each made the first time it is used.
struct SecondaryWindows {
    WindowAccess<StatisticsDialog> Statistics;
    WindowAccess<OptionsDialog> Options;
    WindowAccess<GameOverDialog> GameOver;
    WindowAccess<AboutWindow> About;
    WindowAccess<ManualWindow> Manual;
    WindowAccess<VersionHistoryWindow> VersionHistory;
};

// What the main window needs from the outside world; tests pass their own.
struct MainWindowServices {
    std::unique_ptr<fizzlebead::RandomSource> random;
    fizzlebead::CueSink* cues = nullptr;
    QString savedGamePath = QString::fromLatin1(fizzlebead::SavedGameFileName);
    // Holds the burst pictures on the screen for the given milliseconds.
    std::function<void(int)> pause;
};

class MainWindow : public QMainWindow, public MainWindowLink {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services);
    ~MainWindow() override;

    void AttachWindows(const SecondaryWindows& windows);

    // The game the windows play.
    fizzlebead::GameDriver& Driver() override { return driver_; }
    QWidget& Window() override { return *this; }
    QList<QAction*> MenuCommands() const override;
    // The one game state, for tests and benchmarks to set up a position.
    fizzlebead::GameState& Game() { return driver_.EditState(); }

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

    // The board, the status panel's controls and the menu's commands, for
    // tests to reach by name.
    BoardView* board() const { return board_; }
    QFrame* statusPanel() const { return statusPanel_; }
    QLabel* scoreCaption() const { return scoreCaption_; }
    QLabel* scoreLabel() const { return scoreLabel_; }
    QLabel* styleLabel() const { return styleLabel_; }
    QToolButton* undoButton() const { return undoButton_; }
    QAction* newGameAction() const { return newGameAction_; }
    QAction* hintAction() const { return hintAction_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* optionsAction() const { return optionsAction_; }
    QAction* statisticsAction() const { return statisticsAction_; }
    QAction* manualAction() const { return manualAction_; }
    QAction* versionHistoryAction() const { return versionHistoryAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    QAction* zoomInAction() const { return zoomInAction_; }
    QAction* zoomOutAction() const { return zoomOutAction_; }
    QAction* normalSizeAction() const { return normalSizeAction_; }
    QAction* shapesAction() const { return shapesAction_; }

signals:
    // The main window has closed for good: the program ends.
    void Closed();

public slots:
    void NewGameChosen();
    // Game > Hint: the search runs away from the window's thread and its
    // block shows when it answers.
    void HintChosen();
    void ExitChosen();
    void UndoChosen();
    void OptionsChosen();
    void StatisticsChosen();
    void ManualChosen();
    void VersionHistoryChosen();
    void AboutChosen();
    void UndoButtonClicked();
    void ZoomInChosen();
    void ZoomOutChosen();
    void NormalSizeChosen();
    void ShapesOnBallsChosen();
    // A mouse release at client point (x, y).
    void MouseReleasedAt(int x, int y);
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
    void LoadSavedGame();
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

    // The menu's commands, the status panel's controls and the board.
    QAction* newGameAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QAction* manualAction_ = nullptr;
    QAction* versionHistoryAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* normalSizeAction_ = nullptr;
    QAction* shapesAction_ = nullptr;
    QFrame* statusPanel_ = nullptr;
    QLabel* scoreCaption_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* styleLabel_ = nullptr;
    QToolButton* undoButton_ = nullptr;
    BoardView* board_ = nullptr;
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
