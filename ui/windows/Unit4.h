// The Game Over window: the finished game's score, breaker bonus and total,
// the style's average and games played. Closing it starts the next game.
#pragma once

#include <memory>

#include "GameDriver.h"
#include "SecondaryWindow.h"

namespace Ui {
class TForm4;
}

class TForm4 : public DialogWindow {
    Q_OBJECT

public:
    explicit TForm4(TForm1& main);
    ~TForm4() override;

    // Shows the report over the disabled main window, captioned "High Score!"
    // or "Game Over!". In a guest game the average and the games played keep
    // their old texts here; FormShow covers them.
    void Open(const fizzlebead::GameOverHandOff& handOff);

protected:
    void showEvent(QShowEvent* event) override;
    void FormClose() override;

private:
    void FormShow();

    std::unique_ptr<Ui::TForm4> ui_;
    fizzlebead::GameOverReport report_;
    fizzlebead::Cue cue_ = fizzlebead::Cue::None;
};
