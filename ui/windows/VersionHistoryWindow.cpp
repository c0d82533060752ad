#include "VersionHistoryWindow.h"

#include <QCoreApplication>

#include "ui_VersionHistoryWindow.h"

QString VersionHistoryText() {
    // Every line at most 68 characters; rules are 68 hyphens.
    return QCoreApplication::translate(
        "VersionHistory",
        R"TEXT(--------------------------------------------------------------------
   Fizzlebead Version History
--------------------------------------------------------------------

   Description of the symbols:
[A] - Added
[R] - Removed
[C] - Changed
[F] - Fixed
--------------------------------------------------------------------

----------------[ v1.06 ]---[16.12.2026]----------------
[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.
[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.
[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.
[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.
[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.
[C] The zoom offers and restores only sizes that fit the screen.
[F] The yellow fizzlebead's cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.
[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.

----------------[ v1.05 ]---[16.12.2026]----------------
[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.
[A] Shapes on Balls: a symbol of its colour's own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.

----------------[ v1.04 ]---[16.12.2026]----------------
[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.
[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.
[A] The undo button has a name a screen reader can speak.

----------------[ v1.03 ]---[08.09.2025]----------------
[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.
[C] The About window names the Fizzlebead developers and points to
     the project's issue tracker for suggestions and error reports.
[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.

----------------[ v1.02 ]---[19.05.2025]----------------
[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.
[A] MegaShift, the game style that joins Shifter and Continuous.
[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.

----------------[ v1.01 ]---[03.03.2025]----------------
[A] Continuous game style, with a bar below the board that shows the
     next column.
[A] Shifter game style.
[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.
[A] Undo button beside the score.
[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.
[C] New Game asks before it ends a game in progress (option Confirm
     End Game).
[F] The main window comes back at the place where it was left.
--------------------------------------------------------------------

----------------[ v1.00 ]---[06.01.2025]----------------
[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.
--------------------------------------------------------------------)TEXT");
}

VersionHistoryWindow::VersionHistoryWindow(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/false),
      ui_(std::make_unique<Ui::VersionHistoryWindow>()) {
    ui_->setupUi(this);
    FinishTextLayout(*ui_->textView, VersionHistoryText());
}

VersionHistoryWindow::~VersionHistoryWindow() = default;
