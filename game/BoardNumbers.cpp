/*
 * Makes whole games reproducible from a board number and a style. BoardRandom seeds a separate
 * stream for each purpose: stream 0 deals the board, stream index + 1 fills the fed column of that
 * index. A column can therefore be rebuilt without drawing those before it, which lets a saved
 * game keep a short record and ResumeNumberedGame restore the queue from it.
 */
#include "BoardNumbers.h"

#include <limits>

#include "ColumnQueue.h"
#include "PositionHash.h"

namespace fizzlebead {

namespace {

// The finishing step of splitmix64: spreads every bit of x over the result.
constexpr uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

constexpr uint64_t Golden = 0x9E3779B97F4A7C15ULL;

} // namespace

// Mixing between the additions keeps the order of the inputs significant: number 1 with style 2
// and number 2 with style 1 would share a seed if they were merely summed.
BoardRandom::BoardRandom(int32_t number, int32_t style, int64_t stream)
    : state_(Mix(Mix(Mix(0x46697A7A6C656265ULL ^ static_cast<uint64_t>(number)) +
                     static_cast<uint64_t>(style)) +
                 static_cast<uint64_t>(stream))) {}

uint64_t BoardRandom::Next() {
    state_ += Golden;
    return Mix(state_);
}

// n must be positive, as zero would divide by zero. For n = 5 only the very largest 64-bit value
// is drawn again.
int32_t BoardRandom::Random(int32_t n) {
    // Draws above the last whole multiple of n are thrown away, so that every
    // answer is equally likely.
    const auto range = static_cast<uint64_t>(n);
    const uint64_t limit =
        std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % range;
    uint64_t x = Next();
    while (x >= limit)
        x = Next();
    return static_cast<int32_t>(x % range);
}

int32_t PickBoardNumber(RandomSource& random) {
    return random.Random(LargestBoardNumber) + 1;
}

int32_t BoardNumberOfDay(std::chrono::year_month_day date) {
    const auto day = std::chrono::sys_days(date).time_since_epoch().count();
    // The remainder starts at 0, so adding 1 gives 1 to LargestBoardNumber. The same date gives
    // the same number everywhere.
    return static_cast<int32_t>(Mix(Golden ^ static_cast<uint64_t>(day)) % LargestBoardNumber) + 1;
}

QueueColumn FeedColumn(int32_t number, int32_t style, int64_t index) {
    BoardRandom feed(number, style, index + 1);
    QueueColumn column{};
    FillQueueColumn(column, feed);
    return column;
}

GameState NumberedStart(int32_t number, int32_t style) {
    GameState state;
    state.game.style = style;
    // Style and rows must be set before dealing, which reads both.
    state.position.rowsInPlay = RowsForStyle(style);
    DealNumberedBoard(state, number);
    return state;
}

void RefillFromFeed(GameState& state, int position, int64_t index) {
    state.position.queue[position] = FeedColumn(state.game.boardNumber, state.game.style, index);
}

void FillQueueFromFeed(GameState& state, int32_t entered) {
    state.position.columnsEntered = entered;
    state.position.queueHead = 1;
    state.position.queue = {};
    // Eleven columns, the next to enter first: after 3 have entered, indexes 3 to 13. The 64-bit
    // sum cannot overflow.
    for (int ahead = 0; ahead <= 10; ++ahead)
        RefillFromFeed(state, RingPosition(1, ahead), int64_t{entered} + ahead);
    LoadPreview(state);
}

void DealNumberedBoard(GameState& state, int32_t number) {
    state.game.boardNumber = number;
    const int32_t style = state.game.style;
    BoardRandom deal(number, style, 0);
    // Column by column, top row first; another order would turn every board number into a
    // different board.
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            state.position.board[column][row] = RandomColour(deal);
        for (int row = state.position.rowsInPlay + 1; row <= FullRows; ++row)
            state.position.board[column][row] = EmptyCell;
    }
    if (FeedsColumns(style))
        FillQueueFromFeed(state, 0);
    else
        state.position.columnsEntered = 0;
}

namespace {

// What the saved game keeps of the position.
uint32_t PositionMark(const GameState& state) {
    PositionHash hash;
    hash.MixBoard(state);
    hash.Mix(state.position.score);
    if (FeedsColumns(state.game.style)) {
        // The columns a restart of the program reads back from the saved game.
        for (int ahead = 0; ahead < 10; ++ahead)
            for (int cell = 1; cell <= QueueCells; ++cell)
                hash.Mix(state.position.queue[RingPosition(state.position.queueHead, ahead)][cell]);
    }
    return static_cast<uint32_t>(hash.value ^ (hash.value >> 32));
}

} // namespace

NumberedGameRecord RecordOf(const GameState& state) {
    // A game without a valid board number gets a default record.
    if (!IsBoardNumber(state.game.boardNumber))
        return {};
    return {state.game.boardNumber, state.game.style, state.position.columnsEntered,
            PositionMark(state)};
}

bool ResumeNumberedGame(GameState& state, const NumberedGameRecord& record) {
    // All checks come before the first change, so a refused record leaves the state as it was.
    if (!IsBoardNumber(record.number) || record.columnsEntered < 0 ||
        record.style != state.game.style || record.positionMark != PositionMark(state))
        return false;
    // Must precede the refill, which takes the number from the state.
    state.game.boardNumber = record.number;
    if (FeedsColumns(state.game.style))
        FillQueueFromFeed(state, record.columnsEntered);
    return true;
}

} // namespace fizzlebead
