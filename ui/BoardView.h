// The main window's client area: the board is painted on it from the game
// state, and the mouse releases that act on the board are reported in client
// coordinates.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "GameState.h"

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const fizzlebead::GameState& state, QWidget* parent = nullptr);

    // Called with the client point of every release that acts on the board,
    // whatever the button.
    std::function<void(int, int)> onRelease;

    // Paints the burst pictures over the board as it was before a burst and
    // puts them on the screen at once; the next paint shows the state again.
    struct BurstPicture {
        int column;
        int row;
        QString name;
    };
    void ShowBurst(const fizzlebead::GameState& before, const std::vector<BurstPicture>& pictures);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const fizzlebead::GameState& state_;
    const fizzlebead::GameState* burstBefore_ = nullptr;
    const std::vector<BurstPicture>* burstPictures_ = nullptr;
    bool leftPressedOverBoard_ = false;
};
