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
#include "DisabledLook.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "OuterPlacement.h"
#include "Pictures.h"
#include "SavedGameMessages.h"
#include "SavedGameStore.h"
#include "StartUp.h"
#include "Texts.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "WindowPatterns.h"
#include "Zoom.h"

using namespace fizzlebead;

TForm1::TForm1(MainWindowServices services)
    : services_(std::move(services)), store_(services_.savedGamePath),
      driver_(std::move(services_.random)) {
    setWindowTitle(QStringLiteral("Fizzlebead"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(8));
    KeepLookWhileDisabled(*this);

    Board = new BoardView(driver_.State(), this);
    Board->onRelease = [this](int x, int y) { FormMouseUp(x, y); };
    Board->onCellKey = [this](Cell cell) { ReleaseOn(cell); };
    Board->takesKeys = [this] { return CommandsAllowed(); };
    Board->setFocus();
    setCentralWidget(Board);
    // Decoding every size of the icon takes a few milliseconds: it follows
    // the first frame.
    CallAfterFirstPaint(Board, [this] { setWindowIcon(ProgramIcon()); });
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

    FormCreate();
}

TForm1::~TForm1() {
    // Closing the window on the way out hides it: nothing of this form may
    // hear of that once its own members are gone.
    placement_->onMovedByPlayer = nullptr;
    placement_->onFramed = nullptr;
    qApp->removeEventFilter(this);
}

void TForm1::AttachWindows(const SecondaryWindows& windows) {
    windows_ = windows;
}

// ------------------------------------------------------- start-up, shutdown

ScreenSize TForm1::Screen() const {
    // In the pixels of the normal size, as the saved place is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return ScreenSize{0, 0};
    return ScreenSize{screen->size().width() * AppliedZoom(),
                      screen->size().height() * AppliedZoom()};
}

void TForm1::FormCreate() {
    const WindowPlace place = store_.Load(
        driver_.Random(), Screen(), driver_.EditState(), [this](const LoadNotice& notice) {
            ShowError(nullptr, LoadMessage(store_.path(), notice));
        });
    place_ = QPoint(place.Left, place.Top);
    Label4->setText(QString::fromStdString(StyleName(driver_.State().style(), true)));
    ShowState();
    ShowViewChoices();
}

SaveResult TForm1::SaveGame() {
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

void TForm1::SaveDuringPlay() {
    const SaveResult result = SaveGame();
    // Over the dialog that asked for the save, when one did.
    if (result.status == SaveResult::Failed)
        ShowError(openDialog_ ? openDialog_ : this, SaveFailedMessage(store_.path(), result));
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
    // Shown by the program (at start-up, after an information window, at a
    // new zoom), the window's outer corner goes to the player's place, moved
    // in where the window would leave the screen.
    if (!event->spontaneous())
        placement_->MoveTo(AtZoom(place_, AppliedZoom()));
    QMainWindow::showEvent(event);
}

QPoint TForm1::OuterCorner() const {
    return placement_->Corner();
}

void TForm1::ShowAt(QPoint corner) {
    if (WindowPlacesKnown())
        place_ = OnScreen(corner, OuterPlacement::OuterSize(*this)) * AppliedZoom();
    show();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CommandsAllowed())
        close();
    // Undo's shortcut reaches the window only while undo is unavailable:
    // the rules say so.
    else if (event->matches(QKeySequence::Undo) && CommandsAllowed())
        Apply(driver_.Undo());
}

// ------------------------------------------------------------ the commands

bool TForm1::CommandsAllowed() const {
    return openDialog_ == nullptr;
}

void TForm1::PlayCue(Cue cue) {
    if (cue != Cue::None && services_.cues)
        services_.cues->PlayCue(cue);
}

void TForm1::ShowState() {
    const GameState& game = driver_.State();
    Label3->setText(QString::fromStdString(PointsText(game.Score)));
    Label3->adjustSize();
    Label4->adjustSize();
    PlaceStatusTexts();
    // A screen reader finds the score and the style as the status bar's line.
    Panel3->setAccessibleName(QString::fromStdString(StatusSentence(game)));
    Undo1->setEnabled(game.UndoAvailable);
    SpeedButton1->setEnabled(game.UndoAvailable);
}

void TForm1::TellScreenReader(const std::string& sentence) {
    Board->StateChanged();
    if (!sentence.empty())
        Board->Announce(QString::fromStdString(sentence));
}

void TForm1::Apply(const GameReply& reply) {
    if (reply.burst)
        ShowBurst(*reply.burst);
    PlayCue(reply.cue);
    if (reply.burst && services_.pause)
        services_.pause(200);
    if (reply.newGame)
        Label4->setText(QString::fromStdString(StyleName(driver_.State().style(), false)));
    if (reply.boardChanged) {
        ShowState();
        Board->repaint();
    } else if (reply.highlightChanged) {
        Board->update();
    }
    if (reply.changed() || !reply.sentence.empty())
        TellScreenReader(reply.sentence);
    if (reply.saveNow)
        SaveDuringPlay();
    if (reply.gameOver && windows_.GameOver)
        windows_.GameOver->Open(*reply.gameOver);
}

void TForm1::ShowBurst(const BurstFrame& frame) {
    std::vector<BoardView::BurstPicture> pictures;
    for (const BurstCell& cell : frame.cells)
        pictures.push_back({cell.column, cell.row, BurstPictureName(cell.colour, frame.big)});
    Board->ShowBurst(frame.under, pictures);
}

void TForm1::FormMouseUp(int x, int y) {
    ReleaseOn(CellAtPoint(x, y));
}

void TForm1::ReleaseOn(Cell cell) {
    if (CommandsAllowed())
        Apply(driver_.Release(cell, Board->CursorCell()));
}

void TForm1::NewGame1Click() {
    if (!CommandsAllowed())
        return;
    if (driver_.NewGameNeedsQuestion() &&
        !AskConfirmation(this, QCoreApplication::translate(
                                   "Questions", "Do you really want to begin a new game?")))
        return;
    Apply(driver_.NewGame());
}

void TForm1::Hint1Click() {
    if (!CommandsAllowed() || !HasMoveLeft(driver_.State()))
        return;
    hintSearch_->Start(driver_.State(), [this](const Hint& hint) { ShowHint(hint); });
}

void TForm1::ShowHint(const Hint& hint) {
    if (!CommandsAllowed())
        return;
    const GameReply reply = driver_.ShowHint(hint);
    if (!reply.changed())
        return;
    // Space or Enter bursts the block from here.
    Board->ShowCursorAt({hint.column, hint.row});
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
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

void TForm1::Undo1Click() {
    if (CommandsAllowed())
        Apply(driver_.Undo(Board->CursorCell()));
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

QList<QAction*> TForm1::MenuCommands() const {
    return {NewGame1, ExitProgram1, Undo1, Options1, Statistics1, Manual1, VersionHistory1, About1};
}
