/*
 * Closes a game: it stores the bonus, ends undo, builds the texts of the report and, outside guest
 * games and styles without statistics, works out the average and raises the high score. The
 * caption and the cue read the finished report, so ShowGameOver has to run before them.
 */
#include "EndOfGame.h"

#include "Texts.h"

namespace fizzlebead {

GameOverReport ShowGameOver(GameState& state) {
    state.UndoAvailable = false;
    const int32_t bonus = BreakerBonusFor(state);
    state.GameVars[BreakerBonus] = bonus;
    // Widened before the addition, so that two 32-bit amounts cannot overflow the sum.
    const int64_t total = int64_t{state.Score} + bonus;

    GameOverReport report;
    report.ScoreText = PointsText(state.Score);
    report.BonusText = PointsText(bonus);
    report.TotalText = PointsText(total);
    report.GuestGame = IsGuestGame(state);

    const int32_t style = state.style();
    if (report.GuestGame || !HasStatistics(style))
        return report;
    const AverageFraction average = AverageWithGame(state, style, total);
    report.AverageText =
        AverageText(average.numerator, average.denominator, state.flag(DecimalAverages));
    report.GamesText = std::to_string(average.denominator);
    int32_t& highScore = state.GameVars[HighScore(style)];
    // Equalling the old high score is not a new one.
    if (highScore < total) {
        highScore = static_cast<int32_t>(total);
        report.HighScore = true;
    }
    return report;
}

const char* GameOverCaption(const GameOverReport& report) {
    return report.HighScore ? "High Score!" : "Game Over!";
}

Cue GameOverCue(const GameState& state, const GameOverReport& report) {
    if (!state.flag(PlaySounds))
        return Cue::None;
    return report.HighScore ? Cue::HiScore : Cue::GameOver;
}

} // namespace fizzlebead
