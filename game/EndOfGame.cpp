/*
 * Works out what a finished game earned and what the Game Over window shows. ShowGameOver leads:
 * it takes the bonus, adds it to the score in 64 bits, turns the figures into text and raises the
 * style's high score in the state. The caption and cue depend only on its report.
 */
#include "EndOfGame.h"

#include "Texts.h"
#include "Translate.h"

namespace fizzlebead {

int32_t BreakerBonusFor(const GameState& state) {
    int32_t bonus = 10000;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.position.rowsInPlay; ++row) {
            if (state.position.board[column][row] != EmptyCell && bonus >= 2000)
                bonus -= 2000;
        }
    }
    return bonus;
}

AverageFraction AverageWithGame(const GameState& state, int32_t style, int64_t total) {
    const int64_t games = state.statistics[style].gamesPlayed;
    const int64_t average = state.statistics[style].averageScore;
    // Average times games gives back the sum so far: 3 games averaging 5000 and a new total of
    // 9000 make 24000 / 4.
    return {average * games + total, games + 1};
}

GameOverReport ShowGameOver(GameState& state) {
    state.position.undoAvailable = false;
    const int32_t bonus = BreakerBonusFor(state);
    state.game.breakerBonus = bonus;
    const int64_t total = int64_t{state.position.score} + bonus;

    GameOverReport report;
    report.ScoreText = PointsText(state.position.score);
    report.BonusText = PointsText(bonus);
    report.TotalText = PointsText(total);
    report.GuestGame = IsGuestGame(state);

    const int32_t style = state.game.style;
    // Checked before statistics[style] is read, because that lookup dereferences the style's rules
    // row and an unknown number has none.
    if (report.GuestGame || !IsGameStyle(style))
        return report;
    const AverageFraction average = AverageWithGame(state, style, total);
    report.AverageText =
        AverageText(average.numerator, average.denominator, state.preferences.decimalAverages);
    report.GamesText = std::to_string(average.denominator);
    int32_t& highScore = state.statistics[style].highScore;
    if (highScore < total) {
        highScore = static_cast<int32_t>(total);
        report.HighScore = true;
    }
    return report;
}

std::string GameOverCaption(const GameOverReport& report) {
    return report.HighScore ? translate("GameOver", "High Score!")
                            : translate("GameOver", "Game Over!");
}

Cue GameOverCue(const GameOverReport& report) {
    return report.HighScore ? Cue::HiScore : Cue::GameOver;
}

} // namespace fizzlebead
