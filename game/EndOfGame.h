// What the Game Over window shows about a finished game.
#pragma once

#include <string>

namespace fizzlebead {

struct GameOverReport {
    std::string ScoreText, BonusText, TotalText, AverageText, GamesText;
    bool GuestGame = false;
    bool HighScore = false;
};

} // namespace fizzlebead
