#include "ManualWindow.h"

#include <QCoreApplication>

#include "ui_ManualWindow.h"

namespace {

// The keys that read the board at once and the question before quitting,
// at the end of "Playing with the Keyboard".
QString ReadingKeysText() {
    return QCoreApplication::translate(
        "Manual", R"TEXT(   Keys that read the board at once: R reads the cursor's row and C
its column as runs of colours ("Row 11: 4 green, yellow, 2 blue, 4
empty"); B names the biggest blocks, best first, with their points
and places; N moves the cursor to the next of those blocks and K to
the next block along the rows; 1 to 5 move it to the next blue,
magenta, green, red or yellow ball; L says the balls and blocks
left and how many more balls to clear for the bonus. A cell is
read by its colour and then its column and row: "Red, 9, 11".
While a screen reader is active, Esc or Alt+F4 asks before the
game closes (No is the default); the game is saved either way.)TEXT");
}

} // namespace

QString ManualText() {
    // Every line at most 68 characters; rules are 68 hyphens.
    QString text = QCoreApplication::translate(
        "Manual", R"TEXT(--------------------------------------------------------------------
   Fizzlebead Help
--------------------------------------------------------------------

   Contents:
1. Playing Fizzlebead
2. Setting Fizzlebead Options
3. Statistics
4. The View Menu
5. Playing with the Keyboard
--------------------------------------------------------------------

   1. Playing Fizzlebead

   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.

   To burst a block, a fizzlebead must touch at least one other of
its colour to its left or right, above or below it. The first click
highlights the whole block that it belongs to, and a new fizzlebead
pops up beside it showing the points that the block would bring. A
second click on the highlighted block bursts it: the fizzlebeads
above fall down and the board closes up. A click anywhere else only
cancels the highlight. With Display Bursts ticked in the Options
window you see the block break before it disappears. The game ends
when no two touching fizzlebeads share a colour.

   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game's total in the Game
Over window, and the total is what the statistics count.

   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.

   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.
--------------------------------------------------------------------

   2. Setting Fizzlebead Options

   To open the Options window:
- Click Options in the menu bar.
- Choose Options... (or press Ctrl+O).
- Change the settings, then click OK or press Enter.

   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:
    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.
    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.
    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.
    - Game Style: affects only games started afterwards. The styles:
        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.
        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.
        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.
        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.
--------------------------------------------------------------------

   3. Statistics 

   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:
- Click Options in the menu bar.
- Choose Statistics... (or press Ctrl+S).

   For each style the window shows three figures:
- Games: the number of games played.
- Average: the average score over the style's games, with
  two decimals when Display Decimal Averages is ticked.
- High: the style's high score.

   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.
--------------------------------------------------------------------

   4. The View Menu

   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.
- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.
- Zoom Out (Ctrl+-): one size smaller again.
- Normal Size (Ctrl+0): back to the size the game was made for.
- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.
--------------------------------------------------------------------

   5. Playing with the Keyboard

   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor's cell as
a click there does. A click on the board hides the cursor until the
next arrow key.

   With a screen reader such as Orca, the cell under the cursor has
the focus whenever the game's window is active, from the start and
after every menu and every window; the first arrow moves from that
cell. A cell is read by its colour, its highlight and its place:
"Yellow, highlighted, column 4, row 5". Each arrow reads the new
cell, and "Edge of the board" when the cursor can go no further.
Space or Enter says in one sentence what happened: "Block of 10
yellow balls, 90 points", "Single yellow ball, no block", "Highlight
removed" or "Burst 10 yellow, 90 points. Score 90. Now magenta"; the
sentence ends with the colour now under the cursor and, in
Continuous and MegaShift, with the next column when it changes, read
from left to right as its bar shows it. Ctrl+Z says "Undone" and the
score, or "Nothing to undo". The score and the style are the
window's status bar ("Score 90, Standard"), and the "Game Over!"
window reads the balls left, the bonus and the total as it opens.
The board leaves the keypad's Enter key to the screen reader's
commands.
--------------------------------------------------------------------)TEXT");
    const qsizetype lastRule = text.lastIndexOf(QLatin1Char('\n'));
    return text.insert(lastRule < 0 ? text.size() : lastRule,
                       QStringLiteral("\n\n") + ReadingKeysText());
}

ManualWindow::ManualWindow(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/false), ui_(std::make_unique<Ui::ManualWindow>()) {
    ui_->setupUi(this);
    FinishTextLayout(*ui_->textView, ManualText());
}

ManualWindow::~ManualWindow() = default;
