// Loads any bytes as a saved game, the way start-up does, and checks that the
// game that results can be played and is saved and read back unchanged.
// Shared by the fuzz target and the storage tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "GameState.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "StartUp.h"

namespace fizzlebead::check {

// Both ends count: EmptyCell is a legal value as well as the highest colour, ColourCount.
inline bool IsCell(int32_t value) {
    return value >= EmptyCell && value <= ColourCount;
}

// The first reason why the loaded state cannot be played, or "".
inline std::string UnplayableReason(const GameState& state, const DecodedGame& decoded,
                                    ScreenSize screen, bool storedQueueEmpty) {
    // The style is checked first because RowsForStyle and FeedsColumns below are asked about it.
    const int32_t style = state.game.style;
    if (!IsGameStyle(style) || !IsGameStyle(state.preferences.nextStyle))
        return "no such style";
    if (state.position.rowsInPlay != RowsForStyle(style))
        return "RowsInPlay does not match the style";
    // Runs one cell past the playing field on each side, so the border ring is read too.
    for (int column = 0; column <= Columns + 1; ++column)
        for (int row = 0; row <= FullRows + 1; ++row) {
            const int32_t cell = state.position.board[column][row];
            if (!IsCell(cell))
                return "board cell outside 0..5";
            // Columns 0 and Columns + 1 and rows 0 and FullRows + 1 form the border. They hold
            // legal cell values like the rest, but must stay empty.
            const bool border = column == 0 || column > Columns || row == 0 || row > FullRows;
            if (border && cell != EmptyCell)
                return "ball on the border";
            // Styles that feed columns in play without the last full row, so a ball there would
            // lie outside the rows in play.
            if (row == FullRows && FeedsColumns(style) && cell != EmptyCell)
                return "ball in row 12 of a feeding style";
        }
    for (int position = 1; position <= QueuePositions; ++position)
        for (int cell = 1; cell <= QueueCells; ++cell)
            if (!IsCell(state.position.queue[position][cell]))
                return "queue cell outside 0..5";
    if (state.position.queueHead != 1)
        return "QueueHead is not 1";
    // The preview is a second copy of queue position 1, and previewCount a count of its balls, so
    // all three have to agree. A column with three balls needs previewCount 3.
    if (FeedsColumns(style)) {
        int balls = 0;
        for (int cell = 1; cell <= QueueCells; ++cell) {
            if (state.position.preview[cell] != state.position.queue[1][cell])
                return "preview differs from the queue head";
            balls += state.position.preview[cell] != EmptyCell ? 1 : 0;
        }
        if (balls != state.position.previewCount)
            return "PreviewCount wrong";
    }
    // Refilled positions hold 1..11 balls resting at the bottom.
    for (int position = storedQueueEmpty ? 1 : 11; position <= QueuePositions; ++position) {
        // When the save brought a queue, positions 1 to 10 are left out here, as they need not
        // have been refilled. With an empty stored queue the check starts at position 1.
        const QueueColumn& column = state.position.queue[position];
        // Empty cells may come first, then balls down to the last cell. With balls in cells 9 and
        // 11 and nothing in 10, the first loop stops at 9 and the second reports the gap at 10.
        int cell = 1;
        while (cell <= QueueCells && column[cell] == EmptyCell)
            ++cell;
        if (cell > QueueCells)
            return "refilled queue column is empty";
        for (; cell <= QueueCells; ++cell)
            if (column[cell] == EmptyCell)
                return "gap in a refilled queue column";
    }
    if (state.preferences.zoom < 1 || state.preferences.zoom > 4)
        return "zoom outside 1..4";
    // Statistics are indexed by the style's number, not by its place in GameStyles.
    for (const StyleRules& rules : GameStyles) {
        const StyleFigures& figures = state.statistics[rules.style];
        if (figures.gamesPlayed < 0 || figures.averageScore < 0 || figures.highScore < 0)
            return "negative statistic";
    }
    // The score is kept in hundredths of a point: 3600 is 36 points and passes, 3650 does not.
    if (state.position.score < 0 || state.position.score % 100 != 0)
        return "score not whole non-negative points";
    if (!state.game.inProgress)
        return "game not in progress";
    // Tests the window's top left corner alone. On a screen 1920 wide, Left may be 1919 but not
    // 1920.
    if (decoded.Place.Top < 0 || decoded.Place.Top >= screen.Height || decoded.Place.Left < 0 ||
        decoded.Place.Left >= screen.Width)
        return "window off the screen";
    return "";
}

// The first field that writing the game and reading it back changes, or "".
inline std::string RoundTripReason(const GameState& state, WindowPlace place, ScreenSize screen,
                                   const SavedGameBytes& defaults) {
    // The game is read back into a fresh state with the same defaults and screen, so a difference
    // comes from the writing or the reading and not from other settings.
    GameState again;
    const SavedGameBytes written = EncodeSavedGame(state, place, screen);
    const DecodedGame reread = DecodeSavedGame(written, defaults, screen, again);
    if (reread.Place.Top != place.Top || reread.Place.Left != place.Left)
        return "window place changed by a save";
    if (again.position.score != state.position.score)
        return "score changed by a save";
    if (again.statistics != state.statistics)
        return "statistics changed by a save";
    if (again.preferences != state.preferences)
        return "preferences changed by a save";
    if (again.game.style != state.game.style || again.game.guest != state.game.guest)
        return "the game's style or guest flag changed by a save";
    // Compares the playing field without its border, which UnplayableReason has already found
    // empty in the state being saved.
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            if (again.position.board[column][row] != state.position.board[column][row])
                return "board changed by a save";
    // The queue matters to styles that feed columns; for the others a difference in it is not
    // reported.
    if (FeedsColumns(state.game.style))
        for (int position = 1; position <= QueueCells; ++position)
            if (again.position.queue[position] != state.position.queue[position])
                return "queue changed by a save";
    return "";
}

// Loads `bytes` as start-up does and returns the first fault found, or "".
inline std::string CheckLoadedBytes(std::span<const uint8_t> bytes, uint64_t seed = 1) {
    // One generator serves first the defaults and then the restoring of the game, so the order of
    // these calls is part of what a seed reproduces.
    SeededRandom random(seed);
    const SavedGameBytes defaults = DefaultSavedGame(random);
    const ScreenSize screen{1920, 1080};
    GameState state;
    const DecodedGame decoded = DecodeSavedGame(bytes, defaults, screen, state);
    // Decoding alone does not finish a game: this step completes the state, and needs to know
    // whether the save had a queue. The checks look at the result of both.
    RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
    std::string reason = UnplayableReason(state, decoded, screen, decoded.StoredQueueEmpty);
    // The round trip is tried on a playable state only, so the first reason found is the one
    // returned.
    if (reason.empty())
        reason = RoundTripReason(state, decoded.Place, screen, defaults);
    return reason;
}

} // namespace fizzlebead::check
