// The main window's client area: the board is painted on it from the game
// state, and the mouse releases that act on the board are reported in client
// coordinates.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "BoardGeometry.h"
#include "GameState.h"

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const fizzlebead::GameState& state, QWidget* parent = nullptr);
    ~BoardView() override;

    const fizzlebead::GameState& State() const { return state_; }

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

    // The game state has changed: a screen reader hears which cells did.
    void StateChanged();
    // A sentence for a screen reader about what the player sees happen.
    void Announce(const QString& sentence);
    const QString& Announcement() const { return announcement_; }

    // Shows the keyboard cursor on `cell`, as if the arrows had brought it
    // there. Unless `heard`, a screen reader is not told: the sentence that
    // came with the move already says where it is.
    void ShowCursorAt(fizzlebead::Cell cell, bool heard = true);
    // The keyboard cursor's cell, while the cursor shows.
    std::optional<fizzlebead::Cell> CursorCell() const { return cursor_; }
    // The cell a screen reader is on while the board has the keys: the
    // cursor's, or where the cursor will show.
    fizzlebead::Cell FocusCell() const;

    // The panel below the board that a screen reader knows as its status
    // bar, where the board's sentences are spoken.
    void SetStatusBar(QWidget* panel) { statusBar_ = panel; }
    QWidget* StatusBar() const { return statusBar_; }
    // Asked before a key acts on the board: false while a dialog or the
    // Game Over window holds the main window.
    std::function<bool()> takesKeys;
    // Called when Space or Enter acts on the cursor's cell, as a mouse
    // release over that cell would.
    std::function<void(fizzlebead::Cell)> onCellKey;

signals:
    // What a screen reader follows: the state changed, a sentence is ready,
    // the keyboard cursor moved or showed, and the view is going away (the
    // game state may already be gone: nothing may read it from then on).
    void stateChanged();
    void announced();
    void cursorMoved();
    void leaving();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The keys that read the board at once or move the cursor to a block or
    // a ball of a colour (R, C, B, L, N, K, 1 to 5); false for any other.
    bool ReadingKey(int key);

    const fizzlebead::GameState& state_;
    QString announcement_;
    QWidget* statusBar_ = nullptr;
    std::optional<fizzlebead::Cell> cursor_;
    // Where the cursor shows when it appears: the cell of the last release
    // over the board, or where the cursor last stood.
    std::optional<fizzlebead::Cell> remembered_;
    QImage board_; // at a zoom, the board area in the game's own pixels, kept between paints
    const fizzlebead::GameState* burstBefore_ = nullptr;
    const std::vector<BurstPicture>* burstPictures_ = nullptr;
    bool leftPressedOverBoard_ = false;
};
