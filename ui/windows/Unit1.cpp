#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "Announcements.h"
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardView.h"
#include "Burst.h"
#include "Cues.h"
#include "DisabledLook.h"
#include "EndOfGame.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "NewGame.h"
#include "Pictures.h"
#include "Release.h"
#include "SavedGameMessages.h"
#include "SavedGameStore.h"
#include "StartUp.h"
#include "Texts.h"
#include "Undo.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "WindowPatterns.h"

using namespace fizzlebead;

namespace {

const char* const NewGameQuestion = "Do you really want to begin a new game?";

} // namespace

TForm1::TForm1(MainWindowServices services)
    : services_(std::move(services)), store_(services_.savedGamePath) {
    setWindowTitle(QStringLiteral("Fizzlebead"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(8));
    KeepLookWhileDisabled(*this);

    Board = new BoardView(game_, this);
    Board->onRelease = [this](int x, int y) { FormMouseUp(x, y); };
    Board->onCellKey = [this](Cell cell) { ReleaseOn(cell); };
    Board->takesKeys = [this] { return CommandsAllowed(); };
    Board->setFocus();
    setCentralWidget(Board);
    // Decoding every size of the icon takes a few milliseconds: it follows
    // the first frame.
    CallAfterFirstPaint(Board, [this] { setWindowIcon(ProgramIcon()); });
    BuildMenu();
    BuildStatusPanel();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::AttachWindows(const SecondaryWindows& windows) {
    windows_ = windows;
}

// ------------------------------------------------------- start-up, shutdown

ScreenSize TForm1::Screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return ScreenSize{0, 0};
    return ScreenSize{screen->size().width(), screen->size().height()};
}

void TForm1::FormCreate() {
    const WindowPlace place =
        store_.Load(*services_.random, Screen(), game_, [this](const LoadNotice& notice) {
            ShowError(nullptr, LoadMessage(store_.path(), notice));
        });
    move(place.Left, place.Top);
    Label4->setText(QString::fromStdString(StyleName(game_.style(), true)));
    ShowState();
    ShowViewChoices();
}

SaveResult TForm1::SaveGame() {
    return store_.Save(game_, WindowPlace{x(), y()}, Screen());
}

void TForm1::closeEvent(QCloseEvent* event) {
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

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A click on the disabled main window must not take the keys away from
    // the open dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && openDialog_ &&
        openDialog_->isVisible())
        openDialog_->activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
    // Shown by the program (at start-up, after an information window), the
    // window comes up wholly on the screen, whatever place it was given.
    if (!event->spontaneous())
        move(OnScreen(pos(), frameGeometry().size()));
    QMainWindow::showEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CommandsAllowed())
        close();
    // Undo's shortcut reaches the window only while undo is unavailable.
    else if (event->matches(QKeySequence::Undo) && CommandsAllowed())
        TellScreenReader(OutcomeSentence(game_, game_, Outcome{Happening::NothingToUndo}));
}

// ------------------------------------------------------------ the commands

bool TForm1::CommandsAllowed() const {
    return openDialog_ == nullptr;
}

void TForm1::PlayCue(Cue cue) {
    if (cue != Cue::None && services_.cues)
        services_.cues->PlayCue(QString::fromLatin1(CueName(cue)));
}

void TForm1::ShowState() {
    Label3->setText(QString::fromStdString(PointsText(game_.Score)));
    Label3->adjustSize();
    Label4->adjustSize();
    // A screen reader finds the score and the style as the status bar's line.
    Panel3->setAccessibleName(QString::fromStdString(StatusSentence(game_)));
    Undo1->setEnabled(game_.UndoAvailable);
    SpeedButton1->setEnabled(game_.UndoAvailable);
}

void TForm1::TellScreenReader(const std::string& sentence) {
    Board->StateChanged();
    if (!sentence.empty())
        Board->Announce(QString::fromStdString(sentence));
}

void TForm1::FormMouseUp(int x, int y) {
    ReleaseOn(CellAtPoint(x, y));
}

void TForm1::ReleaseOn(Cell cell) {
    if (!CommandsAllowed())
        return;
    const GameState before = game_;
    const ReleaseOutcome outcome = ReleaseOnCell(game_, *services_.random, cell.column, cell.row);
    const auto tell = [&](Happening what) {
        TellScreenReader(OutcomeSentence(before, game_, Outcome{what, cell, Board->CursorCell()}));
    };
    switch (outcome.action) {
    case ReleaseAction::Nothing:
        if (InPlay(game_, cell.column, cell.row))
            tell(CellAt(game_, cell.column, cell.row) == EmptyCell ? Happening::EmptyCell
                                                                   : Happening::LoneBall);
        return;
    case ReleaseAction::Select:
        Board->update();
        tell(Happening::Highlighted);
        return;
    case ReleaseAction::Cancel:
        Board->update();
        tell(Happening::HighlightRemoved);
        return;
    case ReleaseAction::Burst:
        ShowBurst(outcome.burst);
        tell(Happening::Burst);
        OpenGameOver(outcome.burst);
        return;
    }
}

void TForm1::ShowBurst(const BurstOutcome& outcome) {
    if (outcome.shownUnderBursts) {
        std::vector<BoardView::BurstPicture> pictures;
        for (const BurstCell& cell : outcome.burst)
            pictures.push_back(
                {cell.column, cell.row, BurstPictureName(cell.colour, outcome.count)});
        Board->ShowBurst(*outcome.shownUnderBursts, pictures);
    }
    PlayCue(outcome.cue);
    if (outcome.showBursts && services_.pause)
        services_.pause(200);
    ShowState();
    Board->repaint();
}

void TForm1::OpenGameOver(const BurstOutcome& outcome) {
    if (!outcome.gameOver)
        return;
    // The finished board and a new high score are on disk while the Game
    // Over window is open.
    SaveGame();
    if (windows_.GameOver)
        windows_.GameOver->Open(outcome.report);
}

void TForm1::NewGame1Click() {
    if (!CommandsAllowed())
        return;
    if (NewGameNeedsConfirmation(game_) &&
        !AskConfirmation(this, QString::fromLatin1(NewGameQuestion)))
        return;
    const GameState before = game_;
    ShowNewGame(before, NewGame(game_, *services_.random));
}

void TForm1::ShowNewGame(const GameState& before, const NewGameOutcome& outcome) {
    PlayCue(outcome.cue);
    Label4->setText(QString::fromStdString(StyleName(game_.style(), false)));
    ShowState();
    Board->repaint();
    TellScreenReader(OutcomeSentence(before, game_, Outcome{Happening::NewGame}));
    // A finished game is on disk at once, not only at exit.
    if (outcome.counted)
        SaveGame();
}

void TForm1::Undo1Click() {
    if (!CommandsAllowed())
        return;
    const GameState before = game_;
    if (!Undo1->isEnabled()) {
        TellScreenReader(OutcomeSentence(before, game_, Outcome{Happening::NothingToUndo}));
        return;
    }
    PlayCue(Undo(game_));
    ShowState();
    Board->repaint();
    TellScreenReader(
        OutcomeSentence(before, game_, Outcome{Happening::Undone, {0, 0}, Board->CursorCell()}));
}

void TForm1::SpeedButton1Click() {
    Undo1->trigger();
}

void TForm1::ExitProgram1Click() {
    if (CommandsAllowed())
        close();
}

void TForm1::Options1Click() {
    if (CommandsAllowed() && windows_.Options)
        windows_.Options->Open();
}

void TForm1::Statistics1Click() {
    if (CommandsAllowed() && windows_.Statistics)
        windows_.Statistics->Open();
}

void TForm1::Manual1Click() {
    if (CommandsAllowed() && windows_.Manual)
        windows_.Manual->Open();
}

void TForm1::VersionHistory1Click() {
    if (CommandsAllowed() && windows_.VersionHistory)
        windows_.VersionHistory->Open();
}

void TForm1::About1Click() {
    if (CommandsAllowed() && windows_.About)
        windows_.About->Open();
}

// ---------------------------------------------------------- dialogs held

void TForm1::DialogOpened(QWidget* dialog) {
    openDialog_ = dialog;
    setEnabled(false);
}

void TForm1::DialogClosed() {
    openDialog_ = nullptr;
    setEnabled(true);
    if (isVisible())
        activateWindow();
}

void TForm1::GameOverClosed() {
    const GameState before = game_;
    ShowNewGame(before, NewGameAfterGameOver(game_, *services_.random));
}
