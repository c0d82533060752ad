// The state of a game of Fizzlebead: the board, the highlighted block, the
// score, the column queue, the undo snapshot and the 26 GameVars slots that
// hold the statistics, the options and the per-game flags.
//
// Every number is a 32-bit signed integer. Scores and averages are held in
// hundredths of a point. Columns, rows, queue positions and queue cells count
// from 1; index 0 (and the border column 12, row 13) is never written.
#pragma once

#include <array>
#include <cstdint>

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

enum GameStyle : int32_t {
    Standard = 1,
    Continuous = 2,
    Shifter = 3,
    MegaShift = 4,
};

// One of the four styles; only a foreign file brings another value. Each
// style owns its statistics slots.
constexpr bool IsGameStyle(int32_t style) {
    return style >= Standard && style <= MegaShift;
}

constexpr int Columns = 11;        // columns in play, 1..11
constexpr int FullRows = 12;       // rows in Standard and Shifter
constexpr int FedRows = 11;        // rows in Continuous and MegaShift; row 12 stays empty
constexpr int QueuePositions = 22; // the column queue is a ring of 22 positions
constexpr int QueueCells = 11;     // cells of a queued column, cell 1 = board row 1 (top)

// Board[column][row]: columns 0..12, rows 0..13, with an empty border all round.
using BoardCells = std::array<std::array<int32_t, FullRows + 2>, Columns + 2>;
// One queued column, cells 1..11 (index 0 unused).
using QueueColumn = std::array<int32_t, QueueCells + 1>;
// ColumnQueue[position][cell], positions 1..22 (index 0 unused).
using QueueRing = std::array<QueueColumn, QueuePositions + 1>;

// GameVars: 26 slots. Style s (1..4) owns slots s, 4 + s and 8 + s.
using GameVarsArray = std::array<int32_t, 26>;
constexpr int GamesPlayed(int style) {
    return style;
}
constexpr int AverageScore(int style) {
    return 4 + style;
}
constexpr int HighScore(int style) {
    return 8 + style;
}
// The view: the zoom factor less one in two bits, and the shapes on the balls.
// Files written before the view existed hold 0 in all three: factor 1, no shapes.
constexpr int ZoomHighBit = 13;
constexpr int ZoomLowBit = 14;
constexpr int ShapesOnBalls = 15;
constexpr int GuestGame = 16;
constexpr int DisplayBursts = 17;
constexpr int DecimalAverages = 18;
constexpr int ConfirmEndGame = 19;
constexpr int PlaySounds = 20;
constexpr int GuestMode = 21;
constexpr int NextStyle = 22;
constexpr int CurrentStyle = 23;
constexpr int BreakerBonus = 24;
constexpr int GameInProgress = 25;

// The one-level undo snapshot, taken by every burst.
struct UndoState {
    BoardCells UndoBoard{};
    int32_t UndoScore = 0;
    int32_t UndoQueueHead = 0;
    int32_t UndoQueueSaved = 0;
};

struct GameState {
    GameVarsArray GameVars{};

    BoardCells Board{};
    int32_t RowsInPlay = FullRows;

    // The highlighted block.
    BoardCells Selection{};
    int32_t SelectionShown = 0;
    int32_t SelectedCount = 0;
    int32_t ClickColumn = 0;
    int32_t ClickRow = 0;
    int32_t BubbleLeft = 0;
    int32_t BubbleTop = 0;

    int32_t Score = 0;

    // The supply of new columns for Continuous and MegaShift.
    QueueRing ColumnQueue{};
    int32_t QueueHead = 1;
    QueueColumn PreviewColumn{};
    int32_t PreviewCount = 0;

    UndoState Undo{};
    // Whether the snapshot may be used: mirrored by the Undo menu item and
    // the undo button.
    bool UndoAvailable = false;

    int32_t style() const { return GameVars[CurrentStyle]; }
    bool flag(int slot) const { return GameVars[slot] == 1; }
};

// Continuous and MegaShift feed new columns from the queue and play on 11 rows.
constexpr bool FeedsColumns(int32_t style) {
    return style == Continuous || style == MegaShift;
}

// Rows in play for a style: 11 in the feeding styles, 12 otherwise.
constexpr int32_t RowsForStyle(int32_t style) {
    return FeedsColumns(style) ? FedRows : FullRows;
}

// A cell inside columns 1..11 and rows 1..RowsInPlay.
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
