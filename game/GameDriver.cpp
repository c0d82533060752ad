/*
 * Turns each player command into a change of the one game state and a reply describing it.
 * Commands that touch the board copy the state first, let the rule functions change state_, set
 * the reply's flags and pass through Replied, which compares copy and new state, silences cues and
 * adds the sentence. The copy must come before the change, or the comparison finds nothing.
 * Storing options and resetting statistics skip that path.
 */
#include "GameDriver.h"

#include "Announcements.h"
#include "BoardNumbers.h"
#include "NewGame.h"
#include "Release.h"
#include "Selection.h"
#include "Undo.h"
#include "ViewChoices.h"

namespace fizzlebead {

namespace {

std::vector<Cell> CellsChanged(const GameState& before, const GameState& after) {
    std::vector<Cell> cells;
    // The taller of the two boards is scanned, since a new game may go from 11 rows to 12 or back.
    // CellAt and MarkedAt read empty and unmarked beyond a board's own rows, so a ball appearing
    // in row 12 counts as a change.
    const int rows = std::max(before.position.rowsInPlay, after.position.rowsInPlay);
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            if (CellAt(before, column, row) != CellAt(after, column, row) ||
                MarkedAt(before, column, row) != MarkedAt(after, column, row))
                cells.push_back({column, row});
        }
    }
    return cells;
}

} // namespace

Cue GameDriver::Heard(Cue cue) const {
    return state_.preferences.playSounds ? cue : Cue::None;
}

GameReply GameDriver::Replied(const GameState& before, GameReply reply,
                              const std::optional<Outcome>& told) const {
    if (reply.changed())
        reply.changedCells = CellsChanged(before, state_);
    reply.cue = Heard(reply.cue);
    // The Game Over window plays its own cue from its own field, so it has to be silenced
    // separately.
    if (reply.gameOver)
        reply.gameOver->cue = Heard(reply.gameOver->cue);
    if (told)
        reply.sentence = OutcomeSentence(before, state_, *told);
    return reply;
}

GameReply GameDriver::Release(Cell cell, std::optional<Cell> cursor) {
    const GameState before = state_;
    ReleaseOutcome outcome = ReleaseOnCell(state_, *random_, cell.column, cell.row);
    GameReply reply;
    std::optional<Outcome> told;
    switch (outcome.action) {
    case ReleaseAction::Nothing:
        // A release outside the cells in play leaves `told` unset, and the reply then carries no
        // sentence.
        if (InPlay(state_, cell.column, cell.row))
            told = Outcome(CellAt(state_, cell.column, cell.row) == EmptyCell ? Happening::EmptyCell
                                                                              : Happening::LoneBall,
                           cell);
        break;
    case ReleaseAction::Select:
        reply.highlightChanged = true;
        told = Outcome(Happening::Highlighted, cell);
        break;
    case ReleaseAction::Cancel:
        reply.highlightChanged = true;
        told = Outcome(Happening::HighlightRemoved, cell);
        break;
    case ReleaseAction::Burst: {
        told = Outcome(Happening::Burst, cell, cursor);
        BurstOutcome& burst = outcome.burst;
        reply.boardChanged = true;
        reply.cue = burst.cue;
        // With no board to hold under the pictures, reply.burst stays unset. The outcome is local
        // to this call, so its board and cells can be moved out instead of copied.
        if (burst.shownUnderBursts)
            reply.burst =
                BurstFrame{std::move(*burst.shownUnderBursts), std::move(burst.burst), burst.big};
        if (burst.gameOver) {
            // The finished board and a new high score are on disk while the
            // Game Over window is open.
            reply.gameOver = GameOverHandOff{burst.report, GameOverCue(burst.report),
                                             GameOverSentence(state_, burst.report)};
            reply.saveNow = true;
        }
        break;
    }
    }
    return Replied(before, std::move(reply), told);
}

GameReply GameDriver::ShowHint(const Hint& hint) {
    // The search runs on a copy and may finish after the board has moved on, so the hint's
    // position hash must still match the current state.
    if (!hint.found() || hint.position != HintSeed(state_) ||
        !CanSelect(state_, hint.column, hint.row))
        return {};
    const GameState before = state_;
    // Any old highlight goes first: if the hinted block were already highlighted, the release
    // below would burst it instead of showing it.
    CancelSelection(state_);
    ReleaseOnCell(state_, *random_, hint.column, hint.row);
    GameReply reply;
    reply.highlightChanged = true;
    reply = Replied(before, std::move(reply), std::nullopt);
    reply.sentence = HintSentence(state_);
    return reply;
}

GameReply GameDriver::Undo(std::optional<Cell> cursor) {
    const GameState before = state_;
    GameReply reply;
    // The qualified name reaches the free function, as plain Undo would name this method. When it
    // fails neither change flag is set, so Replied compares no cells.
    if (!fizzlebead::Undo(state_))
        return Replied(before, std::move(reply), Outcome(Happening::NothingToUndo));
    reply.boardChanged = true;
    reply.cue = Cue::Undo;
    return Replied(before, std::move(reply), Outcome(Happening::Undone, Cell{0, 0}, cursor));
}

bool GameDriver::NewGameNeedsQuestion() const {
    return NewGameNeedsConfirmation(state_);
}

namespace {

GameReply NewGameReply(const NewGameOutcome& outcome) {
    GameReply reply;
    reply.boardChanged = true;
    reply.newGame = true;
    reply.cue = outcome.cue;
    // A finished game is on disk at once, not only at exit.
    reply.saveNow = outcome.counted;
    return reply;
}

} // namespace

GameReply GameDriver::NewGame() {
    const GameState before = state_;
    // The new game is made while the arguments are evaluated, so Replied already sees the new
    // state_ beside the old copy.
    return Replied(before, NewGameReply(fizzlebead::NewGame(state_, *random_)),
                   Outcome(Happening::NewGame));
}

GameReply GameDriver::GameOverClosed() {
    const GameState before = state_;
    return Replied(before, NewGameReply(NewGameAfterGameOver(state_, *random_)),
                   Outcome(Happening::NewGame));
}

GameReply GameDriver::PlayBoard(int32_t number) {
    if (!IsBoardNumber(number))
        return {};
    const GameState before = state_;
    return Replied(before,
                   NewGameReply(NewNumberedGame(state_, number, state_.preferences.nextStyle)),
                   Outcome(Happening::NewGame));
}

bool GameDriver::CanRestartBoard() const {
    return fizzlebead::CanRestartBoard(state_);
}

GameReply GameDriver::RestartBoard() {
    if (!CanRestartBoard())
        return {};
    const GameState before = state_;
    return Replied(before, NewGameReply(fizzlebead::RestartBoard(state_)),
                   Outcome(Happening::NewGame));
}

GameReply GameDriver::StoreOptions(const OptionChoices& choices) {
    fizzlebead::StoreOptions(state_, choices);
    // The empty reply asks for neither a repaint nor a save, unlike the reset of the statistics.
    return {};
}

GameReply GameDriver::ResetStatistics() {
    fizzlebead::ResetStatistics(state_);
    GameReply reply;
    // Written at once, so that the reset holds even if the program never
    // reaches its normal end.
    reply.saveNow = true;
    return reply;
}

void GameDriver::SetZoom(int factor) {
    SetZoomFactor(state_, factor);
}

void GameDriver::SetShapes(bool shown) {
    SetShapesOnBalls(state_, shown);
}

} // namespace fizzlebead
