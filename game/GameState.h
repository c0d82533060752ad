// The state of a game of Fizzlebead in its parts: the position on the board
// (balls, score, column queue, undo), the highlight the player sees for a
// moment, the game in progress, the preferences and the statistics.
//
// Every number is a 32-bit signed integer. Scores and averages are held in
// hundredths of a point. Columns, rows, queue positions and queue cells count
// from 1; index 0 (and the border column 12, row 13) is never written.
#pragma once

#include <array>
#include <cstdint>

#include "GameStyles.h"

namespace fizzlebead {

// Values of a board cell or of a queued column cell.
enum CellColour : int32_t {
    EmptyCell = 0,
    BlueBall = 1,
    CyanBall = 2, // drawn as a magenta ball
    GreenBall = 3,
    RedBall = 4,
    YellowBall = 5,
};
constexpr int32_t ColourCount = 5;

constexpr int Columns = 11;        // columns in play, 1..11
constexpr int QueuePositions = 22; // the column queue is a ring of 22 positions
constexpr int QueueCells = 11;     // cells of a queued column, cell 1 = board row 1 (top)

// board[column][row]: columns 0..12, rows 0..13, with an empty border all round.
using BoardCells = std::array<std::array<int32_t, FullRows + 2>, Columns + 2>;
// One queued column, cells 1..11 (index 0 unused).
using QueueColumn = std::array<int32_t, QueueCells + 1>;
// queue[position][cell], positions 1..22 (index 0 unused).
using QueueRing = std::array<QueueColumn, QueuePositions + 1>;

// The one-level undo snapshot, taken by every burst.
struct UndoState {
    BoardCells board{};
    int32_t score = 0;
    int32_t queueHead = 0;
    int32_t queueSaved = 0; // 1 when the feeding styles saved queueHead
    int32_t columnsEntered = 0;

    bool operator==(const UndoState&) const = default;
};

// The balls on the board, the score, the supply of new columns and the undo.
struct Position {
    BoardCells board{};
    int32_t rowsInPlay = FullRows;
    int32_t score = 0;

    // The supply of new columns for the feeding styles.
    QueueRing queue{};
    int32_t queueHead = 1;
    QueueColumn preview{};
    int32_t previewCount = 0;
    // How many columns have entered a numbered game: the next to enter is
    // the feed's column at this index.
    int32_t columnsEntered = 0;

    UndoState undo{};
    // Whether the snapshot may be used: mirrored by the Undo menu item and
    // the undo button.
    bool undoAvailable = false;

    bool operator==(const Position&) const = default;
};

// The highlighted block and the bubble with its points.
struct HighlightedBlock {
    BoardCells marked{}; // 1 on every ball of the block
    bool shown = false;
    int32_t count = 0; // balls in the block
    int32_t clickColumn = 0;
    int32_t clickRow = 0;
    int32_t bubbleLeft = 0;
    int32_t bubbleTop = 0;

    bool operator==(const HighlightedBlock&) const = default;
};

// What belongs to the game on the board.
struct CurrentGame {
    int32_t style = 0;
    bool guest = false; // counts in no statistics
    int32_t breakerBonus = 0;
    // Cleared when the Game Over window closes, so the next New Game asks nothing.
    bool inProgress = false;
    // The board's number (BoardNumbers.h); 0 for a game saved before boards
    // had numbers, whose columns come from the game's random source.
    int32_t boardNumber = 0;

    bool operator==(const CurrentGame&) const = default;
};

// The player's choices, kept from game to game.
struct Preferences {
    bool playSounds = false;
    bool confirmEndGame = false;
    bool decimalAverages = false;
    bool displayBursts = false;
    bool guestMode = false; // the option as last chosen, not the game on the board
    int32_t nextStyle = 0;  // the style of the next new game; 0 when none is chosen
    int32_t zoom = 1;       // the windows' zoom factor, 1..4
    bool shapesOnBalls = false;

    bool operator==(const Preferences&) const = default;
};

// One style's figures.
struct StyleFigures {
    int32_t gamesPlayed = 0;
    int32_t averageScore = 0;
    int32_t highScore = 0;

    bool operator==(const StyleFigures&) const = default;
};

// The figures of every style, in its statistics slot.
struct Statistics {
    std::array<StyleFigures, StyleCount> rows{}; // in the styles' statistics slots

    // `style` must be a game style (IsGameStyle).
    StyleFigures& operator[](int32_t style) { return rows[RulesOf(style)->statisticsSlot]; }
    const StyleFigures& operator[](int32_t style) const {
        return rows[RulesOf(style)->statisticsSlot];
    }

    bool operator==(const Statistics&) const = default;
};

struct GameState {
    Position position;
    HighlightedBlock highlight;
    CurrentGame game;
    Preferences preferences;
    Statistics statistics;

    bool operator==(const GameState&) const = default;
};

// A cell inside columns 1..11 and rows 1..rowsInPlay.
inline bool InPlay(const GameState& state, int column, int row) {
    return column >= 1 && column <= Columns && row >= 1 && row <= state.position.rowsInPlay;
}

// The board value at any (column, row), reading empty outside the cells in play.
inline int32_t CellAt(const GameState& state, int column, int row) {
    return InPlay(state, column, row) ? state.position.board[column][row] : EmptyCell;
}

// The selection mark at any (column, row), reading unmarked outside the cells in play.
inline bool MarkedAt(const GameState& state, int column, int row) {
    return InPlay(state, column, row) && state.highlight.marked[column][row] == 1;
}

} // namespace fizzlebead
