// Numbered boards: every new game is dealt from a board number and its
// style. The number fixes the balls on the board and, in the feeding styles,
// every column that will enter, in order, whatever the player does: the same
// number and the same moves give the same game on any machine.
#pragma once

#include <chrono>
#include <cstdint>

#include "GameState.h"
#include "Random.h"

namespace fizzlebead {

// Board numbers run from 1 to seven digits; 0 means a game without a number
// (one saved before boards had numbers).
constexpr int32_t LargestBoardNumber = 9'999'999;

constexpr bool IsBoardNumber(int64_t number) {
    return number >= 1 && number <= LargestBoardNumber;
}

// The generator of one stream of a numbered board: stream 0 deals the board,
// stream k + 1 the k-th column to enter (counting from 0). Each stream is
// seeded from the number, the style and the stream alone, so that a column
// is the same however many draws the others took.
class BoardRandom final : public RandomSource {
public:
    BoardRandom(int32_t number, int32_t style, int64_t stream);
    int32_t Random(int32_t n) override;

private:
    uint64_t Next();
    uint64_t state_;
};

// A number for New Game, drawn from the game's random source.
int32_t PickBoardNumber(RandomSource& random);

// Today's board: the same number for every player on that date.
int32_t BoardNumberOfDay(std::chrono::year_month_day date);

// Deals the board of `number` in the game's style: the balls in play and, in
// the feeding styles, the next eleven columns to enter, none entered yet.
void DealNumberedBoard(GameState& state, int32_t number);

// Fills the queue from the head on with the columns to enter after
// `entered` columns have entered the numbered game on the board.
void FillQueueFromFeed(GameState& state, int32_t entered);

// The column at `index` of a numbered board's feed: the index-th column to
// enter, counting from 0.
QueueColumn FeedColumn(int32_t number, int32_t style, int64_t index);

// The board of `number` in `style` as it is dealt, before any burst.
GameState NumberedStart(int32_t number, int32_t style);

// Refills queue[position] with the column at `index` of the numbered game's feed.
void RefillFromFeed(GameState& state, int position, int64_t index);

// What a numbered game keeps across a restart of the program, beside the
// saved game: its number, how far its feed went, and a mark of the position
// it belongs to.
struct NumberedGameRecord {
    int32_t number = 0;
    int32_t style = 0;
    int32_t columnsEntered = 0;
    uint32_t positionMark = 0;
};

// The record of the game on the board; number 0 for a game without one.
NumberedGameRecord RecordOf(const GameState& state);

// Takes up a numbered game again on a saved game just loaded: only when the
// record belongs to this very position (its style, score, balls and queued
// columns), so that a record left by another game is never applied.
// Returns whether the game has its number back.
bool ResumeNumberedGame(GameState& state, const NumberedGameRecord& record);

} // namespace fizzlebead
