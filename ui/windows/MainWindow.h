// The main window: the board, the status panel with the score and the style
// name, the undo button and the menu bar. It shows the game that its game
// session plays, and gives the session the player's commands.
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

#include "GameSession.h"
#include "LazyWindow.h"
#include "MainWindowLink.h"
#include "SessionScreen.h"

class StatisticsDialog;
class OptionsDialog;
class GameOverDialog;
class AboutWindow;
class BoardNumberDialog;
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
    WindowAccess<BoardNumberDialog> BoardNumber;
};

// What the main window's game session needs from the outside world; tests
// pass their own.
using MainWindowServices = fizzlebead::SessionServices;

class MainWindow : public QMainWindow, public MainWindowLink, public fizzlebead::SessionScreen {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services);
    ~MainWindow() override;

    void AttachWindows(const SecondaryWindows& windows);

    // The game the windows play.
    fizzlebead::GameSession& Session() override { return session_; }
    const fizzlebead::GameState& State() const { return session_.State(); }
    QWidget& Window() override { return *this; }
    QList<QAction*> MenuCommands() const override;
    void PlayBoardChosen(int32_t number) override;

    // What the session tells the window (SessionScreen).
    void ShowBurst(const fizzlebead::BurstFrame& frame) override;
    void ShowReply(const fizzlebead::GameReply& reply) override;
    void ShowHintAt(fizzlebead::Cell cell) override;
    void OpenGameOver(const fizzlebead::GameOverHandOff& handOff) override;
    void TellPlayer(const QString& message, fizzlebead::BoxMoment moment) override;
    bool AskQuitWithoutSaving(const QString& message) override;
    std::optional<QPoint> UntoldPlace() const override;
    fizzlebead::ScreenSize Screen() const override;

    // A dialog (Statistics, Options, Game Over) holds the main window: it is
    // disabled and no command runs until DialogClosed.
    void DialogOpened(QWidget* dialog) override;
    void DialogClosed() override;

    // The main window's outer corner as the game keeps it, in the pixels of
    // the normal size: where the player left it, whatever the zoom and the
    // window manager have done since.
    QPoint Place() const { return session_.Place(); }
    // Where the outer corner is on the screen now, at the zoom applied.
    QPoint OuterCorner() const override;
    // Shows the main window again with its outer corner at `corner` (at the
    // zoom applied): an information window that took its place has closed.
    void ShowAt(QPoint corner) override;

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
    QAction* restartBoardAction() const { return restartBoardAction_; }
    QAction* boardNumberAction() const { return boardNumberAction_; }
    QAction* todaysBoardAction() const { return todaysBoardAction_; }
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
    void RestartBoardChosen();
    void BoardNumberChosen();
    void TodaysBoardChosen();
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
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    // The View menu's items as the zoom and the screen allow them.
    void ShowViewChoices();
    bool ZoomInFits() const;
    void ZoomTo(int factor);
    void BuildStatusPanel();
    void ShowState();
    bool CommandsAllowed() const { return session_.CommandsAllowed(); }
    // Tells a screen reader that the board has changed, with a sentence to
    // speak when there is one.
    void TellScreenReader(const std::string& sentence);
    // Esc or the window manager's close: true unless a screen reader is
    // active and the player answers No to quitting.
    bool StrayQuitConfirmed();
    // New Game's question, when it must be asked: true to go on.
    bool NewGameConfirmed();

    // The menu's commands, the status panel's controls and the board.
    QAction* newGameAction_ = nullptr;
    QAction* restartBoardAction_ = nullptr;
    QAction* boardNumberAction_ = nullptr;
    QAction* todaysBoardAction_ = nullptr;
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
    fizzlebead::OuterPlacement* placement_ = nullptr;
    fizzlebead::GameSession session_;
    SecondaryWindows windows_;
    QWidget* openDialog_ = nullptr; // the dialog holding the main window
};
