/*
 * Checks what starting a new game does to a GameState: it deals a numbered board in the style set
 * in the preferences, clears score, undo and highlight, and enters the game being left into the
 * statistics of that game's own style. The tests set up a position, call NewGame with a fixed
 * random source so that the board drawn is repeatable, and compare the state afterwards. Scores
 * and averages are held in hundredths of a point, so 12000 is 120 points. Where a game-over report
 * comes first, its figures must agree with what is stored or left alone afterwards.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "BoardNumbers.h"
#include "BoardText.h"
#include "Burst.h"
#include "ColumnQueue.h"
#include "EndOfGame.h"
#include "NewGame.h"
#include "Releases.h"

namespace fizzlebead {
namespace {

using testing::ColumnFromText;
using testing::FixedRandom;
using testing::MakeGame;
using testing::Rows;

// A game with `balls` lone balls left at the bottom right (no pair).
GameState GameLeftWith(int32_t style, int balls) {
    // The colours alternate from the right edge, so no two neighbours match and no move is left: 3
    // balls give eight dots and then BGB. The count must not exceed Columns, or the index falls
    // below zero.
    std::string bottom(Columns, '.');
    for (int i = 0; i < balls; ++i)
        bottom[Columns - 1 - i] = i % 2 == 0 ? 'B' : 'G';
    return MakeGame(style, {bottom});
}

// Figures of their own in every style's statistics.
void GiveEveryStyleFigures(GameState& state) {
    // The figures are multiples of the style's number, so the slots differ from one another and a
    // change to one of them shows when whole tables are compared.
    for (const StyleRules& rules : GameStyles)
        state.statistics[rules.style] = {100 * rules.style, 200 * rules.style, 300 * rules.style};
}

TEST(NewGame, AsksOnlyWhenConfirmationIsOnAndAGameIsInProgress) {
    // The columns are confirmEndGame, inProgress and the expected answer, which is 1 only when
    // both settings are 1.
    const int table[][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    for (const auto& row : table) {
        GameState state;
        state.preferences.confirmEndGame = row[0];
        state.game.inProgress = row[1];
        EXPECT_EQ(NewGameNeedsConfirmation(state), row[2] == 1) << row[0] << row[1];
    }
}

TEST(NewGame, DealsAFreshGameInTheNextStyle) {
    for (const int32_t next : EveryStyle()) {
        SCOPED_TRACE(next);
        // The old game is given a score, an undo and a highlighted block, so the checks below
        // cannot pass merely because those fields were clear from the start.
        GameState state = GameLeftWith(Shifter, 3);
        state.preferences.nextStyle = next;
        state.preferences.guestMode = 1;
        state.game.inProgress = 0;
        state.position.score = 4500;
        state.position.undo.score = 4300;
        state.position.undoAvailable = true;
        // A red pair in the bottom row, clear of the three balls at the right, gives the release
        // below something to highlight. NewGame then has real marks to remove.
        state.position.board[4][12] = RedBall;
        state.position.board[5][12] = RedBall;
        FixedRandom random(2); // draws board 3
        ReleaseOnCell(state, random, 4, 12);

        NewGame(state, random);

        EXPECT_EQ(state.game.inProgress, 1);
        EXPECT_EQ(state.game.style, next);
        EXPECT_EQ(state.game.guest, 1);
        EXPECT_EQ(state.game.breakerBonus, 10000);
        EXPECT_EQ(state.position.rowsInPlay, RowsForStyle(next));
        EXPECT_EQ(state.position.score, 0);
        EXPECT_EQ(state.position.undo.score, 0);
        EXPECT_FALSE(state.position.undoAvailable);
        EXPECT_EQ(state.highlight.shown, 0);
        EXPECT_EQ(state.highlight.count, 0);
        EXPECT_EQ(state.highlight.marked, BoardCells{});
        // The board is the one of the number drawn, in every cell in play.
        EXPECT_EQ(state.game.boardNumber, 3);
        // The reference board is dealt straight from its number. Its style and row count are set
        // first, as the new game has them too, so that both texts cover the same rows.
        GameState board3;
        board3.game.style = next;
        board3.position.rowsInPlay = RowsForStyle(next);
        DealNumberedBoard(board3, 3);
        EXPECT_EQ(testing::BoardText(state), testing::BoardText(board3));
        for (int column = 1; column <= Columns; ++column) {
            for (int row = 1; row <= state.position.rowsInPlay; ++row)
                EXPECT_NE(state.position.board[column][row], EmptyCell);
            // The feeding styles play on 11 rows, so row 12 has to stay empty although the array
            // has room for it.
            if (FeedsColumns(next)) {
                EXPECT_EQ(state.position.board[column][FullRows], EmptyCell);
            }
        }
    }
}

TEST(NewGame, QueuesTheBoardsOwnColumnsWhateverTheRingHeldInTheFeedingStyles) {
    for (const int32_t next : {Continuous, MegaShift}) {
        std::vector<QueueColumn> first;
        for (const int head : {1, 12, 22}) {
            SCOPED_TRACE("head " + std::to_string(head));
            GameState state = GameLeftWith(Standard, 8);
            // The ring is overwritten before the new game, so that leftover columns would show up
            // in the comparison below.
            state.preferences.nextStyle = next;
            // The ring as the game left it, different for every head.
            for (int position = 1; position <= QueuePositions; ++position)
                state.position.queue[position] =
                    ColumnFromText(std::string((position + head) % 11 + 1, 'C'));
            state.position.queueHead = head;
            FixedRandom random(0);

            NewGame(state, random);

            // Reads eleven columns starting at the head and going round the ring, so the result
            // depends on the order in which columns will enter and not on where the head stands.
            std::vector<QueueColumn> ahead;
            for (int k = 0; k <= 10; ++k)
                ahead.push_back(state.position.queue[RingPosition(state.position.queueHead, k)]);
            EXPECT_EQ(state.position.preview, ahead.front());
            // Index 0 of a queue column is not a ball position, so the count starts at index 1.
            EXPECT_EQ(state.position.previewCount,
                      std::count_if(ahead.front().begin() + 1, ahead.front().end(),
                                    [](int32_t cell) { return cell != EmptyCell; }));
            EXPECT_EQ(state.position.columnsEntered, 0);
            // The first head provides the reference and the later ones are compared with it. The
            // random source is built afresh with the same value each time, so the same board
            // number is drawn and its columns have to match.
            if (first.empty())
                first = ahead;
            EXPECT_EQ(ahead, first);
        }
    }
}

TEST(NewGame, InStandardAndShifterLeavesTheQueueAlone) {
    GameState state = GameLeftWith(Continuous, 8);
    state.preferences.nextStyle = Shifter;
    // A head position set by hand makes a reset of the ring visible even if the columns themselves
    // stayed the same.
    state.position.queueHead = 9;
    const QueueRing before = state.position.queue;
    FixedRandom random(0);
    NewGame(state, random);
    EXPECT_EQ(state.position.queueHead, 9);
    EXPECT_EQ(state.position.queue, before);
}

TEST(NewGame, CountsTheGameLeftIntoItsOwnStyle) {
    // Three balls left and 120 points: 160 points go into the average, only
    // 120 are compared with the high score.
    struct Case {
        int32_t highScore;
        int32_t storedHighScore;
        Cue cue;
    };
    const Case cases[] = {
        {13000, 13000, Cue::NewGame},
        {12000, 12000, Cue::NewGame}, // equal is not above
        {11000, 12000, Cue::HiScore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highScore);
        GameState state = GameLeftWith(Continuous, 3);
        // The next style differs from the one being left, so a result booked under the new style
        // would be caught by the loop over the other styles below.
        state.preferences.nextStyle = Standard;
        state.position.score = 12000;
        state.statistics[Continuous].highScore = c.highScore;
        state.statistics[Continuous].averageScore = 1000;
        state.statistics[Continuous].gamesPlayed = 3;
        FixedRandom random(0);

        const NewGameOutcome outcome = NewGame(state, random);

        EXPECT_TRUE(outcome.counted);
        EXPECT_EQ(outcome.cue, c.cue);
        EXPECT_EQ(state.statistics[Continuous].gamesPlayed, 4);
        // Three games averaging 1000 make 3000. The game left adds 12000 for its score and 4000
        // for the three balls remaining, so the new average is 19000 / 4 = 4750.
        EXPECT_EQ(state.statistics[Continuous].averageScore, (3000 + 16000) / 4);
        EXPECT_EQ(state.statistics[Continuous].highScore, c.storedHighScore);
        for (const int32_t other : {Standard, Shifter, MegaShift}) {
            EXPECT_EQ(state.statistics[other].gamesPlayed, 0);
            EXPECT_EQ(state.statistics[other].averageScore, 0);
            EXPECT_EQ(state.statistics[other].highScore, 0);
        }
    }
}

TEST(NewGame, StoresTheAverageCutToWholeHundredths) {
    struct Case {
        int32_t average, games, score, stored;
    };
    // Average, games and score give (average × games + score) / (games + 1), rounded down. The
    // first row is 2900 / 3 = 966.67, stored as 966. The second needs 5,000,000,000 as an
    // intermediate value, and the third is 4,001,000,000 / 2001, which leaves a remainder of 500.
    const Case cases[] = {
        {1050, 2, 800, 966},               // (21.00 + 8.00) / 3 points
        {500000, 10000, 500000, 500000},   // average × games needs 64 bits
        {2000000, 2000, 1000000, 1999500}, // likewise, with a remainder
    };
    for (const auto& c : cases) {
        // With seven balls left no bonus is added, so the score alone enters the average.
        GameState state = GameLeftWith(Standard, 7);
        state.position.score = c.score;
        state.statistics[Standard].averageScore = c.average;
        state.statistics[Standard].gamesPlayed = c.games;
        FixedRandom random(0);
        NewGame(state, random);
        EXPECT_EQ(state.statistics[Standard].averageScore, c.stored) << c.average;
        EXPECT_EQ(state.statistics[Standard].gamesPlayed, c.games + 1);
    }
}

TEST(NewGame, TwiceInARowCountsTheUntouchedDealAsNothing) {
    GameState state = GameLeftWith(Standard, 6);
    state.position.score = 5000;
    FixedRandom random(0);
    NewGame(state, random);
    EXPECT_EQ(state.statistics[Standard].gamesPlayed, 1);
    EXPECT_EQ(state.statistics[Standard].averageScore, 5000);

    // The untouched deal still counts as a game with a score of 0, so the average halves to (5000
    // + 0) / 2 = 2500 while the high score stays.
    const NewGameOutcome second = NewGame(state, random); // 132 balls left, no bonus
    EXPECT_EQ(second.cue, Cue::NewGame);
    EXPECT_EQ(state.statistics[Standard].gamesPlayed, 2);
    EXPECT_EQ(state.statistics[Standard].averageScore, 2500);
    EXPECT_EQ(state.statistics[Standard].highScore, 5000);
}

TEST(NewGame, AGuestGameChangesNoStatistic) {
    GameState state = GameLeftWith(MegaShift, 0);
    // The flag on the game being left decides whether it counts. The guestMode preference only
    // sets the flag of the game that follows.
    state.game.guest = 1;
    state.position.score = 90000;
    GiveEveryStyleFigures(state);
    const Statistics before = state.statistics;
    FixedRandom random(0);

    const NewGameOutcome outcome = NewGame(state, random);

    EXPECT_FALSE(outcome.counted);
    EXPECT_EQ(outcome.cue, Cue::NewGame);
    EXPECT_EQ(state.statistics, before);
    EXPECT_EQ(state.game.guest, 0); // Guest Mode is off for the next game
}

TEST(NewGame, AfterAGameOverStoresWhatTheWindowShowed) {
    GameState state = MakeGame(Standard, {"RRBGY......"});
    state.position.score = 40000;
    state.statistics[Standard].averageScore = 2000;
    state.statistics[Standard].gamesPlayed = 4;
    state.preferences.decimalAverages = 1;
    FixedRandom random(0);
    // Bursting the red pair adds 2 points (200), which leaves B, G and Y with no move, so the game
    // ends inside this call. The total is 40200 plus 4000 for three balls left.
    const BurstOutcome burst = testing::SelectAndBurst(state, random, 1, 12);
    ASSERT_TRUE(burst.gameOver);
    ASSERT_TRUE(burst.report.HighScore);
    EXPECT_EQ(GameOverCue(burst.report), Cue::HiScore);

    // Confirmation is switched on to show that the new game after a game over starts regardless of
    // it.
    state.preferences.confirmEndGame = 1;
    const NewGameOutcome outcome = NewGameAfterGameOver(state, random); // the window closes
    EXPECT_EQ(state.game.inProgress, 1);

    // The high score was raised with the bonus, so the Score alone is not above it.
    EXPECT_EQ(outcome.cue, Cue::NewGame);
    // The report and the new game both deal with the same finished game, which must be counted
    // once: (4 × 2000 + 44200) / 5 = 10440, shown as 104.40, with 5 games played.
    EXPECT_EQ(state.statistics[Standard].highScore, 40200 + 4000);
    EXPECT_EQ(burst.report.AverageText, "104.40");
    EXPECT_EQ(state.statistics[Standard].averageScore, 10440);
    EXPECT_EQ(burst.report.GamesText, "5");
    EXPECT_EQ(state.statistics[Standard].gamesPlayed, 5);
}

TEST(NewGame, AGameOfAStyleWithoutStatisticsCountsNowhere) {
    // A saved game may carry style 0, which has no statistics slot.
    GameState state = GameLeftWith(Standard, 2);
    state.game.style = 0;
    state.position.score = 70000;
    GiveEveryStyleFigures(state);
    const Statistics before = state.statistics;

    // The total is still worked out, as 700 points plus 60 for two balls left, but there is no
    // average to show and no high score to beat.
    const GameOverReport report = ShowGameOver(state);
    EXPECT_EQ(report.TotalText, "760");
    EXPECT_EQ(report.AverageText, "");
    EXPECT_FALSE(report.HighScore);
    FixedRandom random(0);
    EXPECT_FALSE(NewGame(state, random).counted);

    EXPECT_EQ(state.statistics, before);
}

} // namespace
} // namespace fizzlebead
