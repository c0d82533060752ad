#include "EndOfGame.h"

#include "Texts.h"

namespace fizzlebead {

int32_t BreakerBonusFor(const GameState& state) {
    int32_t bonus = 10000;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= state.RowsInPlay; ++row) {
            if (state.Board[column][row] != EmptyCell && bonus >= 2000)
                bonus -= 2000;
        }
    }
    return bonus;
}

AverageFraction AverageWithGame(const GameState& state, int32_t style, int64_t total) {
    const int64_t games = state.GameVars[GamesPlayed(style)];
    const int64_t average = state.GameVars[AverageScore(style)];
    return {average * games + total, games + 1};
}

GameOverReport ShowGameOver(GameState& state) {
    state.UndoAvailable = false;
    const int32_t bonus = BreakerBonusFor(state);
    state.GameVars[BreakerBonus] = bonus;
    const int64_t total = int64_t{state.Score} + bonus;

    GameOverReport report;
    report.ScoreText = PointsText(state.Score);
    report.BonusText = PointsText(bonus);
    report.TotalText = PointsText(total);
    report.GuestGame = IsGuestGame(state);

    const int32_t style = state.style();
    if (report.GuestGame || !IsGameStyle(style))
        return report;
    const AverageFraction average = AverageWithGame(state, style, total);
    report.AverageText =
        AverageText(average.numerator, average.denominator, state.flag(DecimalAverages));
    report.GamesText = std::to_string(average.denominator);
    int32_t& highScore = state.GameVars[HighScore(style)];
    if (highScore < total) {
        highScore = static_cast<int32_t>(total);
        report.HighScore = true;
    }
    return report;
}

const char* GameOverCaption(const GameOverReport& report) {
    return report.HighScore ? "High Score!" : "Game Over!";
}

Cue GameOverCue(const GameOverReport& report) {
    return report.HighScore ? Cue::HiScore : Cue::GameOver;
}

} // namespace fizzlebead
