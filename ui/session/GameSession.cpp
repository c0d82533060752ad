#include "GameSession.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "BurstPause.h"
#include "EndOfGame.h"
#include "HintSearch.h"
#include "SavedGameLock.h"
#include "SavedGameMessages.h"

namespace fizzlebead {

namespace {

constexpr int BurstPauseMilliseconds = 200;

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

GameSession::GameSession(SessionServices services, SessionScreen& screen)
    : services_(std::move(services)), screen_(screen), store_(services_.savedGamePath),
      driver_(std::move(services_.random)), hintSearch_(new HintSearch(this)),
      autosave_(new QTimer(this)) {
    if (!services_.pause)
        services_.pause = HoldInputFor;
    autosave_->setSingleShot(true);
    autosave_->setInterval(services_.autosaveMilliseconds);
    connect(autosave_, &QTimer::timeout, this, &GameSession::SaveAfterMove);
    QCoreApplication::instance()->installEventFilter(this);
}

GameSession::~GameSession() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void GameSession::LoadSavedGame() {
    GameState state;
    const WindowPlace place =
        store_.Load(driver_.Random(), screen_.Screen(), state, [this](const LoadNotice& notice) {
            screen_.TellPlayer(LoadMessage(store_.path(), notice), BoxMoment::Starting);
        });
    driver_.Load(state);
    place_ = QPoint(place.Left, place.Top);
}

void GameSession::Load(const GameState& state) {
    driver_.Load(state);
    GameReply shown;
    shown.boardChanged = true;
    shown.newGame = true;
    screen_.ShowReply(shown);
}

// ------------------------------------------------------------ the commands

void GameSession::Release(Cell cell, std::optional<Cell> cursor) {
    if (CommandsAllowed())
        Apply(driver_.Release(cell, cursor));
}

void GameSession::Undo(std::optional<Cell> cursor) {
    if (CommandsAllowed())
        Apply(driver_.Undo(cursor));
}

void GameSession::NewGame() {
    if (CommandsAllowed())
        Apply(driver_.NewGame());
}

void GameSession::GameOverClosed() {
    Apply(driver_.GameOverClosed());
}

void GameSession::StoreOptions(const OptionChoices& choices) {
    Apply(driver_.StoreOptions(choices));
}

void GameSession::ResetStatistics() {
    Apply(driver_.ResetStatistics());
}

void GameSession::PlayCue(Cue cue) {
    if (cue != Cue::None && services_.cues)
        services_.cues->PlayCue(cue);
}

void GameSession::Apply(const GameReply& reply) {
    if (!reply.burst) {
        PlayCue(reply.cue);
        Finish(reply);
        return;
    }
    screen_.ShowBurst(*reply.burst);
    PlayCue(reply.cue);
    services_.pause(BurstPauseMilliseconds, this, [this, reply] { Finish(reply); });
}

void GameSession::Finish(const GameReply& reply) {
    screen_.ShowReply(reply);
    if (reply.saveNow)
        SaveDuringPlay();
    else if (reply.boardChanged)
        autosave_->start();
    if (reply.gameOver)
        screen_.OpenGameOver(*reply.gameOver);
}

// ------------------------------------------------------------- the hint

void GameSession::StartHint() {
    if (!CommandsAllowed() || !HasMoveLeft(driver_.State()))
        return;
    hintSearch_->Start(driver_.State(), [this](const Hint& hint) { ShowHint(hint); });
}

void GameSession::CancelHint() {
    hintSearch_->Cancel();
}

bool GameSession::HintRunning() const {
    return hintSearch_->Running();
}

void GameSession::ShowHint(const Hint& hint) {
    if (!CommandsAllowed())
        return;
    const GameReply reply = driver_.ShowHint(hint);
    if (!reply.changed())
        return;
    // Space or Enter bursts the block from here.
    screen_.ShowHintAt({hint.column, hint.row});
    Apply(reply);
}

bool GameSession::eventFilter(QObject* watched, QEvent* event) {
    if (hintSearch_->Running()) {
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
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------- the saves

SaveResult GameSession::Save() {
    autosave_->stop();
    // A move the window system has not reported yet is the player's too.
    if (const std::optional<QPoint> moved = screen_.UntoldPlace())
        place_ = *moved;
    const SaveResult result =
        store_.Save(driver_.State(), WindowPlace{place_.x(), place_.y()}, screen_.Screen());
    // What took the file's place while the game ran was moved aside first.
    if (!result.keptAs.isEmpty())
        screen_.TellPlayer(MovedAsideMessage(store_.path(), result), BoxMoment::AfterMoving);
    return result;
}

void GameSession::SaveDuringPlay() {
    const SaveResult result = Save();
    if (result.status == SaveResult::Failed)
        screen_.TellPlayer(SaveFailedMessage(store_.path(), result), BoxMoment::Playing);
}

void GameSession::SaveAfterMove() {
    Save();
}

bool GameSession::SaveAtExit() {
    const SaveResult result = quitWithoutSaving_ ? SaveResult{} : Save();
    if (result.status == SaveResult::KeptOut) {
        // Nothing to try again: say why the game is not saved, and end.
        screen_.TellPlayer(SaveFailedMessage(store_.path(), result), BoxMoment::Ending);
    } else if (result.status == SaveResult::Failed) {
        quitWithoutSaving_ = screen_.AskQuitWithoutSaving(SaveFailedMessage(store_.path(), result));
        return quitWithoutSaving_;
    }
    return true;
}

} // namespace fizzlebead
