// The Game Over window: the finished game's score, breaker bonus and total,
// the style's average and games played. Closing it starts the next game.
#pragma once

#include <memory>

#include "GameSession.h"
#include "SecondaryWindow.h"

namespace Ui {
class GameOverDialog;
}

class GameOverDialog : public DialogWindow {
    Q_OBJECT

public:
    explicit GameOverDialog(MainWindowLink& main);
    ~GameOverDialog() override;

    // Shows the report over the disabled main window, captioned "High Score!"
    // or "Game Over!". In a guest game the average and the games played keep
    // their old texts here; CoverGuestFigures covers them.
    void Open(const fizzlebead::GameOverHandOff& handOff);

protected:
    void showEvent(QShowEvent* event) override;
    void Closing() override;

private:
    void CoverGuestFigures();
    // The par line under the window's button; the window grows by it.
    void ShowParLine(const QString& text);

    std::unique_ptr<Ui::GameOverDialog> ui_;
    fizzlebead::GameOverReport report_;
    fizzlebead::Cue cue_ = fizzlebead::Cue::None;
};
