#include "MainWindow.h"
#include "GameSession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "AboutWindow.h"
#include "BoardNumberDialog.h"
#include "BoardPainter.h"
#include "BoardView.h"
#include "DisabledLook.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "GameOverDialog.h"
#include "ManualWindow.h"
#include "MessageBoxes.h"
#include "OptionsDialog.h"
#include "OuterPlacement.h"
#include "Pictures.h"
#include "ScreenReader.h"
#include "StatisticsDialog.h"
#include "VersionHistoryWindow.h"
#include "WindowPatterns.h"
#include "Zoom.h"

using namespace fizzlebead;

MainWindow::MainWindow(MainWindowServices services) : session_(std::move(services), *this) {
    setWindowTitle(QStringLiteral("Fizzlebead"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(8));
    KeepLookWhileDisabled(*this);

    board_ = new BoardView(session_.State(), this);
    board_->onRelease = [this](int x, int y) { MouseReleasedAt(x, y); };
    board_->onCellKey = [this](Cell cell) { ReleaseOn(cell); };
    board_->takesKeys = [this] { return CommandsAllowed(); };
    board_->setFocus();
    setCentralWidget(board_);
    // Decoding every size of the icon takes a few milliseconds: it follows
    // the first frame.
    CallAfterFirstPaint(board_, [this] { setWindowIcon(ProgramIcon()); });
    BuildMenu();
    BuildStatusPanel();
    layout()->setSizeConstraint(SizesAreFixed() ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
    placement_ = new OuterPlacement(*this);
    placement_->placesItselfOnShow = true;
    // Only now is the title bar's height known: a zoom that does not fit
    // with it gives way to the largest that does.
    placement_->onFramed = [this] {
        if (!ZoomFits(this, AppliedZoom()))
            QTimer::singleShot(0, this, [this] {
                ApplyZoom(LargestZoomThatFits(this, AppliedZoom()));
                ShowViewChoices();
            });
        ShowViewChoices();
    };
    placement_->onMovedByPlayer = [this](QPoint corner) {
        if (WindowPlacesKnown())
            session_.SetPlace(corner * AppliedZoom());
    };

    session_.LoadSavedGame();
    styleLabel_->setText(QString::fromStdString(StyleName(State().game.style, true)));
    ShowState();
    ShowViewChoices();
}

MainWindow::~MainWindow() {
    // Closing the window on the way out hides it: nothing of this form may
    // hear of that once its own members are gone.
    placement_->onMovedByPlayer = nullptr;
    placement_->onFramed = nullptr;
}

void MainWindow::AttachWindows(const SecondaryWindows& windows) {
    windows_ = windows;
}

// ------------------------------------------------------- start-up, shutdown

ScreenSize MainWindow::Screen() const {
    // In the pixels of the normal size, as the saved place is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return ScreenSize{0, 0};
    return ScreenSize{screen->size().width() * AppliedZoom(),
                      screen->size().height() * AppliedZoom()};
}

std::optional<QPoint> MainWindow::UntoldPlace() const {
    if (isVisible() && WindowPlacesKnown() && placement_->Corner() != placement_->Placed())
        return placement_->Corner() * AppliedZoom();
    return std::nullopt;
}

void MainWindow::TellPlayer(const QString& message, BoxMoment moment) {
    QWidget* over = nullptr;
    switch (moment) {
    case BoxMoment::Starting:
        break;
    case BoxMoment::Playing:
        // Over the dialog that asked for the save, when one did.
        over = openDialog_ ? openDialog_ : this;
        break;
    case BoxMoment::AfterMoving:
        over = isVisible() ? this : nullptr;
        break;
    case BoxMoment::Ending:
        over = this;
        break;
    }
    ShowError(over, message);
}

bool MainWindow::AskQuitWithoutSaving(const QString& message) {
    return ::AskQuitWithoutSaving(this, message);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ended while the Options window is open (the title bar, a signal, the
    // session ending): its choices are stored first, as its own close would.
    if (openDialog_ && openDialog_ == windows_.Options.made())
        windows_.Options->close();
    // The window manager's close (Alt+F4, the title bar) is asked about
    // under a screen reader; Game > Exit and the system's end are not.
    if (event->spontaneous() && !StrayQuitConfirmed()) {
        event->ignore();
        return;
    }
    if (!session_.SaveAtExit()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A click on the disabled main window must not take the keys away from
    // the open dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && openDialog_ &&
        openDialog_->isVisible())
        openDialog_->activateWindow();
}

void MainWindow::showEvent(QShowEvent* event) {
    // Shown by the program (at start-up, after an information window, at a
    // new zoom), the window's outer corner goes to the player's place, moved
    // in where the window would leave the screen.
    if (!event->spontaneous())
        placement_->MoveTo(AtZoom(session_.Place(), AppliedZoom()));
    QMainWindow::showEvent(event);
}

QPoint MainWindow::OuterCorner() const {
    return placement_->Corner();
}

void MainWindow::ShowAt(QPoint corner) {
    if (WindowPlacesKnown())
        session_.SetPlace(OnScreen(corner, OuterPlacement::OuterSize(*this)) * AppliedZoom());
    show();
    // The keys come back to the board's cursor, never to the Undo button.
    board_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CommandsAllowed()) {
        if (StrayQuitConfirmed())
            close();
    }
    // Undo's shortcut reaches the window only while undo is unavailable:
    // the rules say so.
    else if (event->matches(QKeySequence::Undo))
        session_.Undo();
}

// ------------------------------------------------------------ the commands

void MainWindow::ShowState() {
    const GameState& game = session_.State();
    scoreLabel_->setText(QString::fromStdString(PointsText(game.position.score)));
    scoreLabel_->adjustSize();
    styleLabel_->adjustSize();
    PlaceStatusTexts();
    // A screen reader finds the score and the style as the status bar's line.
    statusPanel_->setAccessibleName(QString::fromStdString(StatusSentence(game)));
    undoAction_->setEnabled(game.position.undoAvailable);
    undoButton_->setEnabled(game.position.undoAvailable);
    restartBoardAction_->setEnabled(session_.CanRestartBoard());
}

void MainWindow::TellScreenReader(const std::string& sentence) {
    board_->StateChanged();
    if (!sentence.empty())
        board_->Announce(QString::fromStdString(sentence));
}

void MainWindow::ShowReply(const GameReply& reply) {
    if (reply.newGame)
        styleLabel_->setText(QString::fromStdString(StyleName(session_.State().game.style, false)));
    if (reply.boardChanged) {
        ShowState();
        board_->repaint();
    } else if (reply.highlightChanged) {
        board_->update();
    }
    if (reply.changed() || !reply.sentence.empty())
        TellScreenReader(reply.sentence);
}

void MainWindow::OpenGameOver(const GameOverHandOff& handOff) {
    if (windows_.GameOver)
        windows_.GameOver->Open(handOff);
}

void MainWindow::ShowBurst(const BurstFrame& frame) {
    std::vector<BoardView::BurstPicture> pictures;
    for (const BurstCell& cell : frame.cells)
        pictures.push_back({cell.column, cell.row, BurstPictureName(cell.colour, frame.big)});
    board_->ShowBurst(frame.under, pictures);
}

void MainWindow::MouseReleasedAt(int x, int y) {
    ReleaseOn(CellAtPoint(x, y));
}

void MainWindow::ReleaseOn(Cell cell) {
    session_.Release(cell, board_->CursorCell());
}

bool MainWindow::NewGameConfirmed() {
    return !session_.NewGameNeedsQuestion() ||
           AskConfirmation(this, QCoreApplication::translate(
                                     "Questions", "Do you really want to begin a new game?"));
}

void MainWindow::NewGameChosen() {
    if (CommandsAllowed() && NewGameConfirmed())
        session_.NewGame();
}

void MainWindow::RestartBoardChosen() {
    if (CommandsAllowed() && session_.CanRestartBoard() && NewGameConfirmed())
        session_.RestartBoard();
}

void MainWindow::TodaysBoardChosen() {
    PlayBoardChosen(session_.TodaysBoardNumber());
}

void MainWindow::PlayBoardChosen(int32_t number) {
    if (CommandsAllowed() && IsBoardNumber(number) && NewGameConfirmed())
        session_.PlayBoard(number);
}

void MainWindow::BoardNumberChosen() {
    if (CommandsAllowed() && windows_.BoardNumber)
        windows_.BoardNumber->Open();
}

void MainWindow::HintChosen() {
    session_.StartHint();
}

void MainWindow::ShowHintAt(Cell cell) {
    // The hint's sentence says the ball's colour and place.
    board_->ShowCursorAt(cell, false);
}

void MainWindow::UndoChosen() {
    session_.Undo(board_->CursorCell());
}

void MainWindow::UndoButtonClicked() {
    undoAction_->trigger();
}

void MainWindow::ExitChosen() {
    if (CommandsAllowed())
        close();
}

bool MainWindow::StrayQuitConfirmed() {
    // A player who cannot see the window may have pressed the key by
    // mistake, backing out of a menu: No is the default and Esc answers No.
    return !ScreenReaderListening() ||
           AskConfirmationNoFirst(
               this,
               QCoreApplication::translate(
                   "Questions", "Do you really want to quit? The game is saved for next time."));
}

void MainWindow::OptionsChosen() {
    if (CommandsAllowed() && windows_.Options)
        windows_.Options->Open();
}

void MainWindow::StatisticsChosen() {
    if (CommandsAllowed() && windows_.Statistics)
        windows_.Statistics->Open();
}

void MainWindow::ManualChosen() {
    if (CommandsAllowed() && windows_.Manual)
        windows_.Manual->Open();
}

void MainWindow::VersionHistoryChosen() {
    if (CommandsAllowed() && windows_.VersionHistory)
        windows_.VersionHistory->Open();
}

void MainWindow::AboutChosen() {
    if (CommandsAllowed() && windows_.About)
        windows_.About->Open();
}

// ---------------------------------------------------------- dialogs held

void MainWindow::DialogOpened(QWidget* dialog) {
    session_.DialogOpened();
    openDialog_ = dialog;
    setEnabled(false);
}

void MainWindow::DialogClosed() {
    session_.DialogClosed();
    openDialog_ = nullptr;
    setEnabled(true);
    board_->setFocus(Qt::OtherFocusReason);
    if (isVisible())
        activateWindow();
}

QList<QAction*> MainWindow::MenuCommands() const {
    return {newGameAction_, restartBoardAction_,   todaysBoardAction_, boardNumberAction_,
            exitAction_,    undoAction_,           optionsAction_,     statisticsAction_,
            manualAction_,  versionHistoryAction_, aboutAction_};
}
