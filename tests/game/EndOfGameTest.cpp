/*
 * Checks how a finished game is scored and reported: the bonus for few balls left, the report's
 * texts, the high score, the caption and the cue. ShowGameOver fills a report and also writes the
 * bonus and a beaten high score into the state, so the tests look at both. Three tests hand it a
 * board built without a pair; another gets there by bursting the last pair. Amounts are held in
 * hundredths of a point: 1200 shows as 12.
 */
#include <gtest/gtest.h>

#include "BoardText.h"
#include "Burst.h"
#include "EndOfGame.h"
#include "Releases.h"

namespace fizzlebead {
namespace {

using testing::MakeGame;

// A finished Standard game: `balls` balls left without a pair, a score, and
// the style's statistics so far.
GameState FinishedGame(int balls, int32_t score, int32_t average, int32_t games,
                       int32_t highScore = 0) {
    const std::string pattern = "BGBGBGBGBGB";
    std::string bottom(Columns, '.');
    std::string above(Columns, '.');
    for (int i = 0; i < balls; ++i) {
        // The first eleven balls fill the bottom row from the right, alternating blue and green.
        // Later ones start one letter further on, so each differs from the ball under it: ball 11
        // is a G above the B of ball 0. The pattern has letters for 21 balls at most.
        if (i < Columns)
            bottom[Columns - 1 - i] = pattern[i];
        else
            above[Columns - 1 - (i - Columns)] = pattern[i - Columns + 1];
    }
    GameState state = MakeGame(Standard, {above, bottom});
    state.position.score = score;
    state.statistics[Standard].averageScore = average;
    state.statistics[Standard].gamesPlayed = games;
    state.statistics[Standard].highScore = highScore;
    state.preferences.decimalAverages = 1;
    return state;
}

TEST(BreakerBonus, FallsByTwentyPointsPerBallLeftDownToNothing) {
    // Each ball left takes 2000 off 10000, so 3 balls leave 4000; from five on the bonus stays at
    // 0 instead of turning negative.
    const std::pair<int, int32_t> table[] = {{0, 10000}, {1, 8000}, {2, 6000}, {3, 4000},
                                             {4, 2000},  {5, 0},    {6, 0},    {14, 0}};
    for (const auto& [balls, bonus] : table) {
        const GameState state = FinishedGame(balls, 0, 0, 0);
        EXPECT_EQ(BreakerBonusFor(state), bonus) << balls << " balls";
    }
}

TEST(ShowGameOver, ABurstLeavingThreeLoneBallsEndsWithFortyPoints) {
    GameState state = MakeGame(Standard, {"RRBGY......"});
    state.preferences.decimalAverages = 1;
    state.position.score = 1200;
    state.position.undoAvailable = true;
    testing::FixedRandom random(0);
    // The red pair adds 200 to the 1200. The three balls left differ in colour, so no move remains
    // and the burst itself ends the game.
    const BurstOutcome outcome = testing::SelectAndBurst(state, random, 2, 12);

    ASSERT_TRUE(outcome.gameOver);
    EXPECT_FALSE(state.position.undoAvailable);
    EXPECT_EQ(state.game.breakerBonus, 4000);
    EXPECT_EQ(outcome.report.ScoreText, "14");
    EXPECT_EQ(outcome.report.BonusText, "40");
    EXPECT_EQ(outcome.report.TotalText, "54");
    EXPECT_EQ(outcome.report.AverageText, "54.0"); // the first game counted
    EXPECT_EQ(outcome.report.GamesText, "1");
    EXPECT_TRUE(outcome.report.HighScore);
    EXPECT_EQ(state.statistics[Standard].highScore, 5400);
}

// The new average is (average × games + total) / (games + 1), where games leaves out the one just
// finished: 1010 over 1 game and a total of 1000 give 1005, shown as 10.05.
struct AverageCase {
    int32_t average;
    int32_t games;
    int32_t total;
    const char* withDecimals;
    const char* withoutDecimals;
};

TEST(ShowGameOver, ShowsTheAverageIncludingThisGame) {
    // With decimals the average is cut, not rounded: 3500 / 3 = 1166.67 shows 11.66. Without them
    // it goes to the nearest point, an exact half to the even one. Digits past the hundredths
    // still count there: 6252 / 5 = 1250.4 lies above the half and gives 13.
    const AverageCase cases[] = {
        {1010, 1, 1000, "10.05", "10"},
        {1000, 1, 1200, "11.0", "11"},
        {1000, 2, 1500, "11.66", "12"},
        {1200, 1, 1300, "12.50", "12"}, // exactly 12.50
        {1300, 1, 1400, "13.50", "14"}, // exactly 13.50
        {1313, 4, 1000, "12.50", "13"}, // 12.504
        {0, 0, 700, "7.0", "7"},
        {500000, 10000, 500000, "5000.0", "5000"}, // average × games needs 64 bits
    };
    for (const auto& c : cases) {
        for (const int32_t decimals : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.average) + " over " + std::to_string(c.games) +
                         ", decimals " + std::to_string(decimals));
            // Six balls earn no bonus, so the score alone is the total.
            GameState state = FinishedGame(6, c.total, c.average, c.games);
            state.preferences.decimalAverages = decimals;
            const GameOverReport report = ShowGameOver(state);
            EXPECT_EQ(report.AverageText, decimals == 1 ? c.withDecimals : c.withoutDecimals);
            EXPECT_EQ(report.GamesText, std::to_string(int64_t{c.games} + 1));
            // The statistics are stored by the next New Game, not here.
            EXPECT_EQ(state.statistics[Standard].averageScore, c.average);
            EXPECT_EQ(state.statistics[Standard].gamesPlayed, c.games);
        }
    }
}

TEST(ShowGameOver, RaisesTheHighScoreOnlyWhenStrictlyBeatenWithTheBonus) {
    struct Case {
        int32_t highScore;
        bool raised;
    };
    // Score 30 points and 2 balls left: a total of 90 points.
    for (const Case c : {Case{8900, true}, Case{9000, false}, Case{9100, false}}) {
        GameState state = FinishedGame(2, 3000, 0, 0, c.highScore);
        const GameOverReport report = ShowGameOver(state);
        EXPECT_EQ(report.HighScore, c.raised) << c.highScore;
        EXPECT_EQ(GameOverCaption(report), c.raised ? "High Score!" : "Game Over!");
        EXPECT_EQ(state.statistics[Standard].highScore, c.raised ? 9000 : c.highScore);
    }
}

TEST(ShowGameOver, AGuestGameTouchesNoStatistic) {
    // But for the guest flag, the total of 50000 + 10000 would beat the high score of 2000.
    GameState state = FinishedGame(0, 50000, 1000, 3, 2000);
    state.game.guest = 1;
    const GameState before = state;
    const GameOverReport report = ShowGameOver(state);
    EXPECT_TRUE(report.GuestGame);
    EXPECT_FALSE(report.HighScore);
    EXPECT_EQ(GameOverCaption(report), "Game Over!");
    EXPECT_EQ(report.TotalText, "600");
    EXPECT_EQ(report.AverageText, "");
    EXPECT_EQ(report.GamesText, "");
    EXPECT_EQ(state.statistics, before.statistics);
    EXPECT_EQ(state.preferences, before.preferences);
    // The bonus is the one field of the game allowed to change.
    CurrentGame expected = before.game;
    expected.breakerBonus = 10000;
    EXPECT_EQ(state.game, expected);
}

TEST(GameOverCue, FollowsTheCaption) {
    GameOverReport high;
    high.HighScore = true;
    const GameOverReport plain;
    EXPECT_EQ(GameOverCue(high), Cue::HiScore);
    EXPECT_EQ(GameOverCue(plain), Cue::GameOver);
}

} // namespace
} // namespace fizzlebead
