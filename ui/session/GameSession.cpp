/*
 * Carries the player's commands to driver_ and its replies to the screen, the sounds, the saves
 * and par's search. A command's reply goes to Apply, which holds a burst's pictures for a pause,
 * and then to Finish, which shows it, saves or starts autosave_, and opens the game over box. At
 * start-up the companion file's record is laid over the loaded state before the driver takes it.
 * An event filter on the whole application watches clicks and keys to stop a hint's search and to
 * make par's search wait.
 */
#include "GameSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

#include "BurstPause.h"
#include "EndOfGame.h"
#include "HintSearch.h"
#include "NumberedGameField.h"
#include "SavedGameLock.h"
#include "SavedGameMessages.h"

namespace fizzlebead {

namespace {

constexpr int BurstPauseMilliseconds = 200;
// Par's search waits this long after the player's last click or key: a
// search beside the game, even at the lowest priority, slows its releases
// on a small machine.
constexpr int ParPauseMilliseconds = 500;

// Ctrl, Shift, Alt and the like: pressed alone, they ask for nothing. A
// screen reader's bridge also hands a modifier's press on after the
// shortcut it began has already run.
bool IsModifierKey(const QEvent* event) {
    // The cast holds for KeyPress and ShortcutOverride, the two types eventFilter passes in: both
    // are QKeyEvent.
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
      companion_(QFileInfo(store_.path()).dir().filePath(QString::fromLatin1(CompanionFileName))),
      driver_(std::move(services_.random)), hintSearch_(new HintSearch(this)),
      par_(services_.parSlices), autosave_(new QTimer(this)) {
    // Filled in here so that Apply and TodaysBoardNumber can call them unchecked; cues may stay
    // null, and PlayCue looks.
    if (!services_.pause)
        services_.pause = HoldInputFor;
    if (!services_.today)
        services_.today = [] { return QDate::currentDate(); };
    playing_ = new QTimer(this);
    playing_->setSingleShot(true);
    playing_->setInterval(ParPauseMilliseconds);
    // A single-shot QTimer is no longer active when its timeout fires, so YieldToHint then has
    // only the hint to wait for.
    connect(playing_, &QTimer::timeout, this, &GameSession::YieldToHint);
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
    // Comes before driver_.Load and FollowBoard: the record may change the state the driver takes,
    // and a par remembered as finished keeps the worker from searching the board again.
    LoadCompanion(state);
    driver_.Load(state);
    place_ = QPoint(place.Left, place.Top);
    FollowBoard();
}

void GameSession::Load(const GameState& state) {
    driver_.Load(state);
    FollowBoard();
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

void GameSession::PlayBoard(int32_t number) {
    if (CommandsAllowed())
        Apply(driver_.PlayBoard(number));
}

void GameSession::RestartBoard() {
    if (CommandsAllowed())
        Apply(driver_.RestartBoard());
}

int32_t GameSession::TodaysBoardNumber() const {
    const QDate today = services_.today();
    return BoardNumberOfDay(std::chrono::year_month_day{
        std::chrono::year{today.year()}, std::chrono::month{static_cast<unsigned>(today.month())},
        std::chrono::day{static_cast<unsigned>(today.day())}});
}

void GameSession::GameOverClosed() {
    // Not checked against CommandsAllowed, nor are the two below: they come from the dialogs,
    // which hold the game while they are open.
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
    // The reply is captured by value, as the one passed in is a temporary that is gone before a
    // timer fires. Showing it, the save and the game over box all wait for Finish.
    services_.pause(BurstPauseMilliseconds, this, [this, reply] { Finish(reply); });
}

void GameSession::Finish(const GameReply& reply) {
    if (reply.newGame)
        FollowBoard();
    screen_.ShowReply(reply);
    // Each start of autosave_ begins its wait anew, so quick moves share a save: with 1000 ms,
    // undos at 0 and 600 ms are written once, at 1600. With saveNow no timer is needed, and Save
    // stops one still running.
    if (reply.saveNow)
        SaveDuringPlay();
    else if (reply.boardChanged)
        autosave_->start();
    // Last, so that the finished board is on the screen and a save due at once has been tried
    // before the box opens.
    if (reply.gameOver)
        screen_.OpenGameOver(*reply.gameOver);
}

// ------------------------------------------------------------- the hint

void GameSession::StartHint() {
    if (!CommandsAllowed() || !HasMoveLeft(driver_.State()))
        return;
    hintSearch_->Start(driver_.State(), [this](const Hint& hint) {
        YieldToHint();
        ShowHint(hint);
    });
    // Must follow Start, which sets the running flag read here; called earlier, it would let par
    // go on beside the hint.
    YieldToHint();
}

void GameSession::CancelHint() {
    hintSearch_->Cancel();
    YieldToHint();
}

void GameSession::YieldToHint() {
    par_.Yield(hintSearch_->Running() || playing_->isActive());
}

void GameSession::HoldParWhilePlaying() {
    // Starting a running timer starts it over: clicks at 0 and 300 ms let par go on at 800 ms, if
    // no hint is being searched by then.
    playing_->start();
    par_.Yield(true);
}

void GameSession::FollowBoard() {
    // A game without a number leaves par's search on the last board that had one.
    const GameState& state = driver_.State();
    if (IsBoardNumber(state.game.boardNumber))
        par_.Follow(state.game.boardNumber, state.game.style);
}

ParReport GameSession::Par() const {
    const GameState& state = driver_.State();
    if (!IsBoardNumber(state.game.boardNumber))
        return {};
    return par_.Report(state.game.boardNumber, state.game.style);
}

void GameSession::WaitForPar() const {
    const GameState& state = driver_.State();
    // With no slices the worker is never started, so the loop below could wait for ever.
    if (!IsBoardNumber(state.game.boardNumber) || services_.parSlices <= 0)
        return;
    // The pause after the player's last key runs on this thread's timer.
    while (!par_.WaitUntilFinished(state.game.boardNumber, state.game.style, 10))
        QCoreApplication::processEvents();
}

bool GameSession::HintRunning() const {
    return hintSearch_->Running();
}

void GameSession::ShowHint(const Hint& hint) {
    // Asked again, since a dialog may have opened while the search ran.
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
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        HoldParWhilePlaying();
        break;
    default:
        break;
    }
    if (hintSearch_->Running()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            CancelHint();
            break;
        case QEvent::KeyPress:
        // A key that triggers a shortcut may reach a widget only as ShortcutOverride, with no
        // KeyPress after it, so both are looked at.
        case QEvent::ShortcutOverride:
            if (!IsModifierKey(event))
                CancelHint();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------- the saves

void GameSession::LoadCompanion(GameState& state) {
    if (companion_.Load().status != CompanionLoadResult::Loaded)
        return;
    if (const std::optional<QByteArray> field = companion_.Get(NumberedGameTag))
        if (const std::optional<NumberedGameRecord> record = DecodeNumberedGame(*field))
            ResumeNumberedGame(state, *record);
    // The four numbers stand in the order SaveCompanion writes: board number, style, points, and 1
    // for finished. So 12, 1, 340, 0 is remembered as an unfinished par of 340 for board 12 in
    // style 1: its slices run from the first again, and only a higher score replaces the 340.
    if (const std::optional<QByteArray> field = companion_.Get(BoardParTag))
        if (const std::optional<std::vector<int32_t>> par = DecodeNumbers(*field, 4))
            par_.Remember((*par)[0], (*par)[1], ParReport{true, (*par)[2], (*par)[3] == 1});
}

void GameSession::SaveCompanion(std::optional<BoxMoment> moment) {
    const GameState& state = driver_.State();
    companion_.Set(NumberedGameTag, EncodeNumberedGame(RecordOf(state)));
    if (const ParReport par = Par(); par.known)
        companion_.Set(BoardParTag, EncodeNumbers({state.game.boardNumber, state.game.style,
                                                   par.points, par.finished ? 1 : 0}));
    const CompanionSaveResult result = companion_.Save();
    // The moment is tested before the flag is set, so a quiet failure does not use up the one
    // telling; the next failed save with a moment still gives it.
    if (!result.ok && moment && !companionFailureTold_) {
        companionFailureTold_ = true;
        screen_.TellPlayer(CompanionSaveFailedMessage(companion_.path(), result.reason), *moment);
    }
}

SaveResult GameSession::Save() {
    return Save(BoxMoment::Playing);
}

SaveResult GameSession::Save(std::optional<BoxMoment> moment) {
    // The move autosave_ was waiting to write goes out with this save.
    autosave_->stop();
    // A move the window system has not reported yet is the player's too.
    if (const std::optional<QPoint> moved = screen_.UntoldPlace())
        place_ = *moved;
    const SaveResult result =
        store_.Save(driver_.State(), WindowPlace{place_.x(), place_.y()}, screen_.Screen());
    // What took the file's place while the game ran was moved aside first.
    if (!result.keptAs.isEmpty())
        screen_.TellPlayer(MovedAsideMessage(store_.path(), result), BoxMoment::AfterMoving);
    SaveCompanion(moment);
    return result;
}

void GameSession::SaveDuringPlay() {
    const SaveResult result = Save();
    // KeptOut is passed over here and told by SaveAtExit.
    if (result.status == SaveResult::Failed)
        screen_.TellPlayer(SaveFailedMessage(store_.path(), result), BoxMoment::Playing);
}

void GameSession::SaveAfterMove() {
    Save(std::nullopt);
}

bool GameSession::SaveAtExit() {
    // Once the player has agreed to end unsaved, a second call does not try the write again. A
    // refusal leaves the flag false, so the next exit tries the save afresh.
    const SaveResult result = quitWithoutSaving_ ? SaveResult{} : Save(BoxMoment::Ending);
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
