// Numbered boards: the number and the style fix the board and every column
// that enters, whatever the player does and whatever the game's random
// source says.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "BoardNumbers.h"
#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "GameDriver.h"
#include "NewGame.h"
#include "Selection.h"

namespace fizzlebead {
namespace {

using namespace std::chrono;

// Both ends of the accepted range are in the list, 1 and LargestBoardNumber; the test of refused
// numbers further down tries the values just outside it, 0 and LargestBoardNumber + 1.
const int32_t Numbers[] = {1, 2, 4711, 123456, LargestBoardNumber};

// The driver owns its random source. The style is handed over through the nextStyle preference of
// an otherwise default state, since PlayBoard takes only a number and deals in the style chosen
// there. Tests give different seeds on purpose where the result must not depend on them.
std::unique_ptr<GameDriver> DriverSeeded(uint64_t seed, int32_t nextStyle) {
    auto driver = std::make_unique<GameDriver>(std::make_unique<SeededRandom>(seed));
    GameState state;
    state.preferences.nextStyle = nextStyle;
    driver->Load(state);
    return driver;
}

// The queued columns from the preview on, as the player will see them enter.
std::vector<QueueColumn> ColumnsAhead(const GameState& state) {
    std::vector<QueueColumn> ahead;
    // Eleven columns, k = 0 being the preview itself. The queue is a ring of 22 positions counted
    // from 1, so RingPosition has to wrap: with the head at 20, k = 3 is position 1.
    for (int k = 0; k <= 10; ++k)
        ahead.push_back(state.position.queue[RingPosition(state.position.queueHead, k)]);
    return ahead;
}

// The blocks that can burst, each named by one of its balls, left to right.
std::vector<Cell> Moves(const GameState& state) {
    // Looking only right and down is enough, because any block of two or more balls has a ball
    // with a neighbour of its colour on one of those sides. A larger block is listed more than
    // once: three in a row appear by their first two balls. Callers take only the front or the
    // back, so the repeats do not matter. The order is by column, then from the top down.
    std::vector<Cell> moves;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            const int32_t colour = CellAt(state, column, row);
            if (colour != EmptyCell && (CellAt(state, column + 1, row) == colour ||
                                        CellAt(state, column, row + 1) == colour))
                moves.push_back({column, row});
        }
    return moves;
}

// The first release selects the block under the cell and the second, on the same block, bursts it.
// The cell must belong to a block that can burst and is not highlighted yet, or the two releases
// would not mean select and burst.
void Burst(GameDriver& driver, Cell cell) {
    driver.Release(cell);
    driver.Release(cell);
}

// Plays until the game ends or `bursts` blocks burst, choosing the first or
// the last block; returns each queued column seen, by its place in the feed.
std::map<int32_t, QueueColumn> PlayRecordingFeed(GameDriver& driver, bool firstBlock, int bursts) {
    std::map<int32_t, QueueColumn> seen;
    // The queue is recorded before each burst, so columns that come into view through the very
    // last burst are not in the result.
    for (int i = 0; i < bursts; ++i) {
        const GameState& state = driver.State();
        const std::vector<QueueColumn> ahead = ColumnsAhead(state);
        // The key is the column's place in the whole feed, not in the ring: once 3 columns have
        // entered, the preview has key 3 and the last queued one 13. A column seen again after
        // later bursts keeps its key, so two plays can be compared place by place.
        for (int k = 0; k < static_cast<int>(ahead.size()); ++k)
            seen[state.position.columnsEntered + k] = ahead[static_cast<size_t>(k)];
        const std::vector<Cell> moves = Moves(state);
        if (moves.empty())
            break;
        Burst(driver, firstBlock ? moves.front() : moves.back());
    }
    return seen;
}

TEST(BoardNumbers, TheNumberAndStyleDealTheSameGameOnAnyDriver) {
    for (const int32_t style : EveryStyle())
        for (const int32_t number : Numbers) {
            SCOPED_TRACE(::testing::Message() << "style " << style << ", board " << number);
            auto one = DriverSeeded(1, style);
            auto other = DriverSeeded(99, style);
            one->NewGame(); // another game first: the deal must not depend on it
            one->PlayBoard(number);
            other->PlayBoard(number);
            const GameState& a = one->State();
            EXPECT_EQ(a.game.boardNumber, number);
            EXPECT_EQ(a.game.style, style);
            EXPECT_EQ(testing::BoardText(a), testing::BoardText(other->State()));
            // A fresh deal leaves no cell empty in the rows in play, in whichever style.
            for (int column = 1; column <= Columns; ++column)
                for (int row = 1; row <= a.position.rowsInPlay; ++row)
                    ASSERT_NE(a.position.board[column][row], EmptyCell);
            // The queue and the preview are compared only for the styles that feed columns; in the
            // others they play no part in the deal.
            if (FeedsColumns(style)) {
                EXPECT_EQ(ColumnsAhead(a), ColumnsAhead(other->State()));
                EXPECT_EQ(a.position.preview, other->State().position.preview);
            }
            // And the same again in a second run of the same driver.
            const std::string first = testing::BoardText(a);
            // The text was copied into a string before this call, because `a` is a reference to
            // the driver's state and may show the new deal from here on.
            one->PlayBoard(number);
            EXPECT_EQ(testing::BoardText(one->State()), first);
        }
}

TEST(BoardNumbers, NeighbouringNumbersAndStylesDealOtherBoards) {
    auto driver = DriverSeeded(1, Standard);
    driver->PlayBoard(1000);
    const std::string board = testing::BoardText(driver->State());
    driver->PlayBoard(1001);
    EXPECT_NE(testing::BoardText(driver->State()), board);
    // Shifter has 12 rows like Standard, so the texts have equal length and can differ only in the
    // balls themselves.
    auto shifter = DriverSeeded(1, Shifter);
    shifter->PlayBoard(1000);
    EXPECT_NE(testing::BoardText(shifter->State()), board);
}

TEST(BoardNumbers, NewGamePicksANumberFromTheRandomSource) {
    auto one = DriverSeeded(5, Continuous);
    auto other = DriverSeeded(5, Continuous);
    one->NewGame();
    other->NewGame();
    const int32_t number = one->State().game.boardNumber;
    EXPECT_TRUE(IsBoardNumber(number));
    EXPECT_EQ(one->State(), other->State()); // deterministic under a seeded source
    // A third seed, unlike the one that picked the number. The replay can match only if the random
    // source chose nothing but the number, and the board and queue follow from that number.
    auto replay = DriverSeeded(77, Continuous);
    replay->PlayBoard(number);
    EXPECT_EQ(testing::BoardText(replay->State()), testing::BoardText(one->State()));
    EXPECT_EQ(ColumnsAhead(replay->State()), ColumnsAhead(one->State()));
}

TEST(BoardNumbers, EveryColumnEntersInItsOrderWhateverThePlayerDoes) {
    for (const int32_t style : {int32_t{Continuous}, int32_t{MegaShift}})
        for (const int32_t number : Numbers) {
            SCOPED_TRACE(::testing::Message() << "style " << style << ", board " << number);
            // The same moves on two drivers whose random sources differ.
            auto one = DriverSeeded(1, style);
            auto two = DriverSeeded(2, style);
            one->PlayBoard(number);
            two->PlayBoard(number);
            // Always bursting the first listed block makes the moves a function of the board
            // alone, so two drivers that start alike play the same game to the end.
            const auto firstSeen = PlayRecordingFeed(*one, true, 60);
            EXPECT_EQ(PlayRecordingFeed(*two, true, 60), firstSeen);
            EXPECT_EQ(one->State(), two->State());
            // Guards against an empty proof: if no column had entered, equal feeds would say
            // nothing about refills.
            EXPECT_GT(one->State().position.columnsEntered, 0);

            // Other moves: the columns that enter are the same ones, in order.
            auto other = DriverSeeded(3, style);
            other->PlayBoard(number);
            // Bursting the last listed block instead takes the game another way, so columns enter
            // at other moments, and possibly fewer or more of them. Only places in the feed that
            // both games reached can be compared.
            const auto otherSeen = PlayRecordingFeed(*other, false, 60);
            int shared = 0;
            for (const auto& [entered, preview] : otherSeen)
                if (firstSeen.count(entered) != 0) {
                    EXPECT_EQ(preview, firstSeen.at(entered)) << "column " << entered;
                    ++shared;
                }
            // More than the eleven columns queued at the start.
            EXPECT_GT(shared, 11);
        }
}

TEST(BoardNumbers, AnUndoneBurstFeedsTheSameColumnsWhenPlayedAgain) {
    for (const int32_t style : {int32_t{Continuous}, int32_t{MegaShift}}) {
        SCOPED_TRACE(style);
        auto driver = DriverSeeded(1, style);
        driver->PlayBoard(31337);
        // A few bursts first, so that the undo is tried in the middle of a game and not on the
        // untouched deal.
        PlayRecordingFeed(*driver, true, 5);
        const Cell move = Moves(driver->State()).front();
        Burst(*driver, move);
        // A copy, not a reference, since the undo and the second burst change the driver's state.
        const GameState afterBurst = driver->State();
        driver->Undo();
        Burst(*driver, move);
        EXPECT_EQ(driver->State().position.board, afterBurst.position.board);
        // The far end of the queue is the telling part. A refill drawn from a source that went on
        // running through the undo would put another column there the second time, even with the
        // board equal.
        EXPECT_EQ(ColumnsAhead(driver->State()), ColumnsAhead(afterBurst));
        EXPECT_EQ(driver->State().position.columnsEntered, afterBurst.position.columnsEntered);
    }
}

TEST(BoardNumbers, RestartGivesTheFirstBoardBackInItsStyle) {
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE(style);
        auto driver = DriverSeeded(1, style);
        driver->PlayBoard(2024);
        const GameState start = driver->State();
        // Four bursts, an undo and then a burst of another block move the game well away from the
        // deal, by way of an undo too, before the restart is asked for.
        PlayRecordingFeed(*driver, true, 4);
        driver->Undo();
        Burst(*driver, Moves(driver->State()).back());
        GameState chosen = driver->State();
        // The preference now names a different style from the game's own, so the restart passes
        // only if it takes the style from the game being played and not from nextStyle.
        chosen.preferences.nextStyle = style == Standard ? Shifter : Standard;
        chosen.preferences.guestMode = true; // not counted, so the figures stay
        driver->Load(chosen);

        const GameReply reply = driver->RestartBoard();
        EXPECT_TRUE(reply.newGame);
        const GameState& again = driver->State();
        EXPECT_EQ(again.game.style, style);
        EXPECT_EQ(again.position.board, start.position.board);
        EXPECT_EQ(again.position.score, 0);
        EXPECT_FALSE(again.position.undoAvailable);
        if (FeedsColumns(style)) {
            EXPECT_EQ(ColumnsAhead(again), ColumnsAhead(start));
        }
    }
}

TEST(BoardNumbers, RestartCountsTheGameLeftAsNewGameDoes) {
    auto driver = DriverSeeded(1, Standard);
    driver->PlayBoard(77);
    Burst(*driver, Moves(driver->State()).front());
    // Copied before the restart, so that the difference of one below is the game being left and
    // nothing counted earlier.
    const int32_t played = driver->State().statistics[Standard].gamesPlayed;
    const GameReply reply = driver->RestartBoard();
    EXPECT_TRUE(reply.saveNow);
    EXPECT_EQ(driver->State().statistics[Standard].gamesPlayed, played + 1);
}

TEST(BoardNumbers, AGameWithoutANumberCannotRestart) {
    auto driver = DriverSeeded(1, Standard);
    // MakeGame sets no board number. The red pair leaves a move to make, so the refusal comes from
    // the missing number and not from a finished game.
    driver->Load(testing::MakeGame(Standard, {"RR........."}));
    EXPECT_FALSE(driver->CanRestartBoard());
    const GameState before = driver->State();
    EXPECT_FALSE(driver->RestartBoard().changed());
    EXPECT_EQ(driver->State(), before);
    // Refused numbers must leave the game as it was, which the comparison with the earlier copy
    // checks once for all three.
    for (const int32_t number : {0, -5, LargestBoardNumber + 1})
        EXPECT_FALSE(driver->PlayBoard(number).changed()) << number;
    EXPECT_EQ(driver->State(), before);
}

TEST(BoardNumbers, TodaysBoardIsTheSameAllDayAndAnotherTomorrow) {
    // The dates sit where the calendar turns: the end of a year, the start of the next and a leap
    // day.
    const year_month_day dates[] = {2026y / December / 18, 2026y / December / 31,
                                    2027y / January / 1, 2028y / February / 29};
    std::vector<int32_t> seen;
    for (const year_month_day& day : dates) {
        const int32_t number = BoardNumberOfDay(day);
        EXPECT_TRUE(IsBoardNumber(number));
        EXPECT_EQ(BoardNumberOfDay(day), number);
        // A year_month_day has no arithmetic in days, so the step goes through sys_days, which
        // carries over months and years: 31 December 2026 gives 1 January 2027, and 29 February
        // 2028 gives 1 March.
        const year_month_day next{sys_days(day) + days{1}};
        EXPECT_NE(BoardNumberOfDay(next), number);
        seen.push_back(number);
    }
    // A number fixed by the date alone, the same on every machine.
    EXPECT_EQ(BoardNumberOfDay(2026y / December / 18), seen.front());
}

} // namespace
} // namespace fizzlebead
