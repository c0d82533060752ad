#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "AboutWindow.h"
#include "Announcements.h"
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardView.h"
#include "Burst.h"
#include "DisabledLook.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "GameOverDialog.h"
#include "ManualWindow.h"
#include "MessageBoxes.h"
#include "OptionsDialog.h"
#include "OuterPlacement.h"
#include "Pictures.h"
#include "SavedGameMessages.h"
#include "SavedGameStore.h"
#include "StartUp.h"
#include "StatisticsDialog.h"
#include "Texts.h"
#include "VersionHistoryWindow.h"
#include "WindowPatterns.h"
#include "Zoom.h"

using namespace fizzlebead;

MainWindow::MainWindow(MainWindowServices services)
    : services_(std::move(services)), store_(services_.savedGamePath),
      driver_(std::move(services_.random)) {
    setWindowTitle(QStringLiteral("Fizzlebead"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(8));
    KeepLookWhileDisabled(*this);

    board_ = new BoardView(driver_.State(), this);
    board_->onRelease = [this](int x, int y) { MouseReleasedAt(x, y); };
    board_->onCellKey = [this](Cell cell) { ReleaseOn(cell); };
    board_->takesKeys = [this] { return CommandsAllowed(); };
    board_->setFocus();
    setCentralWidget(board_);
    // Decoding every size of the icon takes a few milliseconds: it follows
    // the first frame.
    CallAfterFirstPaint(board_, [this] { setWindowIcon(ProgramIcon()); });
    hintSearch_ = new HintSearch(this);
    qApp->installEventFilter(this);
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
            place_ = corner * AppliedZoom();
    };

    LoadSavedGame();
}

MainWindow::~MainWindow() {
    // Closing the window on the way out hides it: nothing of this form may
    // hear of that once its own members are gone.
    placement_->onMovedByPlayer = nullptr;
    placement_->onFramed = nullptr;
    qApp->removeEventFilter(this);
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

void MainWindow::LoadSavedGame() {
    const WindowPlace place = store_.Load(
        driver_.Random(), Screen(), driver_.EditState(), [this](const LoadNotice& notice) {
            ShowError(nullptr, LoadMessage(store_.path(), notice));
        });
    place_ = QPoint(place.Left, place.Top);
    styleLabel_->setText(QString::fromStdString(StyleName(driver_.State().game.style, true)));
    ShowState();
    ShowViewChoices();
}

SaveResult MainWindow::SaveGame() {
    // A move the window system has not reported yet is the player's too.
    if (isVisible() && WindowPlacesKnown() && placement_->Corner() != placement_->Placed())
        place_ = placement_->Corner() * AppliedZoom();
    const SaveResult result =
        store_.Save(driver_.State(), WindowPlace{place_.x(), place_.y()}, Screen());
    // What took the file's place while the game ran was moved aside first.
    if (!result.keptAs.isEmpty())
        ShowError(isVisible() ? this : nullptr, MovedAsideMessage(store_.path(), result));
    return result;
}

void MainWindow::SaveDuringPlay() {
    const SaveResult result = SaveGame();
    // Over the dialog that asked for the save, when one did.
    if (result.status == SaveResult::Failed)
        ShowError(openDialog_ ? openDialog_ : this, SaveFailedMessage(store_.path(), result));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ended while the Options window is open (the title bar, a signal, the
    // session ending): its choices are stored first, as its own close would.
    if (openDialog_ && openDialog_ == windows_.Options.made())
        windows_.Options->close();
    const SaveResult result = quitWithoutSaving_ ? SaveResult{} : SaveGame();
    if (result.status == SaveResult::KeptOut) {
        // Nothing to try again: say why the game is not saved, and end.
        ShowError(this, SaveFailedMessage(store_.path(), result));
    } else if (result.status == SaveResult::Failed) {
        quitWithoutSaving_ = AskQuitWithoutSaving(this, SaveFailedMessage(store_.path(), result));
        if (!quitWithoutSaving_) {
            event->ignore();
            return;
        }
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
        placement_->MoveTo(AtZoom(place_, AppliedZoom()));
    QMainWindow::showEvent(event);
}

QPoint MainWindow::OuterCorner() const {
    return placement_->Corner();
}

void MainWindow::ShowAt(QPoint corner) {
    if (WindowPlacesKnown())
        place_ = OnScreen(corner, OuterPlacement::OuterSize(*this)) * AppliedZoom();
    show();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CommandsAllowed())
        close();
    // Undo's shortcut reaches the window only while undo is unavailable:
    // the rules say so.
    else if (event->matches(QKeySequence::Undo) && CommandsAllowed())
        Apply(driver_.Undo());
}

// ------------------------------------------------------------ the commands

bool MainWindow::CommandsAllowed() const {
    return openDialog_ == nullptr;
}

void MainWindow::PlayCue(Cue cue) {
    if (cue != Cue::None && services_.cues)
        services_.cues->PlayCue(cue);
}

void MainWindow::ShowState() {
    const GameState& game = driver_.State();
    scoreLabel_->setText(QString::fromStdString(PointsText(game.position.score)));
    scoreLabel_->adjustSize();
    styleLabel_->adjustSize();
    PlaceStatusTexts();
    // A screen reader finds the score and the style as the status bar's line.
    statusPanel_->setAccessibleName(QString::fromStdString(StatusSentence(game)));
    undoAction_->setEnabled(game.position.undoAvailable);
    undoButton_->setEnabled(game.position.undoAvailable);
}

void MainWindow::TellScreenReader(const std::string& sentence) {
    board_->StateChanged();
    if (!sentence.empty())
        board_->Announce(QString::fromStdString(sentence));
}

void MainWindow::Apply(const GameReply& reply) {
    if (reply.burst)
        ShowBurst(*reply.burst);
    PlayCue(reply.cue);
    if (reply.burst && services_.pause)
        services_.pause(200);
    if (reply.newGame)
        styleLabel_->setText(QString::fromStdString(StyleName(driver_.State().game.style, false)));
    if (reply.boardChanged) {
        ShowState();
        board_->repaint();
    } else if (reply.highlightChanged) {
        board_->update();
    }
    if (reply.changed() || !reply.sentence.empty())
        TellScreenReader(reply.sentence);
    if (reply.saveNow)
        SaveDuringPlay();
    if (reply.gameOver && windows_.GameOver)
        windows_.GameOver->Open(*reply.gameOver);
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
    if (CommandsAllowed())
        Apply(driver_.Release(cell, board_->CursorCell()));
}

void MainWindow::NewGameChosen() {
    if (!CommandsAllowed())
        return;
    if (driver_.NewGameNeedsQuestion() &&
        !AskConfirmation(this, QCoreApplication::translate(
                                   "Questions", "Do you really want to begin a new game?")))
        return;
    Apply(driver_.NewGame());
}

void MainWindow::HintChosen() {
    if (!CommandsAllowed() || !HasMoveLeft(driver_.State()))
        return;
    hintSearch_->Start(driver_.State(), [this](const Hint& hint) { ShowHint(hint); });
}

void MainWindow::ShowHint(const Hint& hint) {
    if (!CommandsAllowed())
        return;
    const GameReply reply = driver_.ShowHint(hint);
    if (!reply.changed())
        return;
    // Space or Enter bursts the block from here.
    board_->ShowCursorAt({hint.column, hint.row});
    Apply(reply);
}

namespace {

// Ctrl, Shift, Alt and the like: pressed alone, they ask for nothing. A
// screen reader's bridge also hands a modifier's press on after the
// shortcut it began has already run.
bool IsModifierKey(const QEvent* event) {
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (hintSearch_ && hintSearch_->Running()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            hintSearch_->Cancel();
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (!IsModifierKey(event))
                hintSearch_->Cancel();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::UndoChosen() {
    if (CommandsAllowed())
        Apply(driver_.Undo(board_->CursorCell()));
}

void MainWindow::UndoButtonClicked() {
    undoAction_->trigger();
}

void MainWindow::ExitChosen() {
    if (CommandsAllowed())
        close();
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
    openDialog_ = dialog;
    setEnabled(false);
}

void MainWindow::DialogClosed() {
    openDialog_ = nullptr;
    setEnabled(true);
    if (isVisible())
        activateWindow();
}

QList<QAction*> MainWindow::MenuCommands() const {
    return {newGameAction_,    exitAction_,   undoAction_,           optionsAction_,
            statisticsAction_, manualAction_, versionHistoryAction_, aboutAction_};
}
