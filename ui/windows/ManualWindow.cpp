/*
 * Holds the manual as an array of text pieces and shows it in a window that takes the main
 * window's place. ManualText() joins the pieces into one string; the constructor builds the
 * controls and hands that string to InformationWindow::FinishTextLayout, which puts it into the
 * text box. The base class does the rest: Open() hides the main window and shows this one, and
 * Closing() brings the main window back at the corner where this one stood. The pieces describe
 * what other code does, such as OptionsDialog storing its settings when it closes, so a change
 * there can call for new words here.
 */
#include "ManualWindow.h"

#include <QCoreApplication>

#include "HelpTextFlow.h"
#include "ui_ManualWindow.h"

using fizzlebead::HelpRule;
using fizzlebead::JoinHelpText;

namespace {

// The text as written, at most 68 characters a line; rules are 68 hyphens.
// Each heading, paragraph and entry of a list is a piece of its own, so that
// its translations follow it alone when it changes.
const char* const ManualPieces[] = {
    HelpRule,
    QT_TRANSLATE_NOOP("Manual", "   Fizzlebead Help"),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   Contents:"),
    QT_TRANSLATE_NOOP("Manual", "1. Playing Fizzlebead"),
    QT_TRANSLATE_NOOP("Manual", "2. Setting Fizzlebead Options"),
    QT_TRANSLATE_NOOP("Manual", "3. Statistics"),
    QT_TRANSLATE_NOOP("Manual", "4. The View Menu"),
    QT_TRANSLATE_NOOP("Manual", "5. Playing with the Keyboard"),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   1. Playing Fizzlebead"),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   The board holds fizzlebeads of five colours, 11 columns wide and\n"
                      "12 rows high. Your aim is to line up fizzlebeads of the same colour\n"
                      "into large blocks before you burst them: the more fizzlebeads a\n"
                      "block holds, the more points it brings. A block of n fizzlebeads is\n"
                      "worth n x (n - 1) points, so one block of ten (90 points) beats five\n"
                      "blocks of two (10 points in all). Plan ahead: bursting a small block\n"
                      "first can join two parts of a larger block."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   To burst a block, a fizzlebead must touch at least one other of\n"
                      "its colour to its left or right, above or below it. The first click\n"
                      "highlights the whole block that it belongs to, and a new fizzlebead\n"
                      "pops up beside it showing the points that the block would bring. A\n"
                      "second click on the highlighted block bursts it: the fizzlebeads\n"
                      "above fall down and the board closes up. A click anywhere else only\n"
                      "cancels the highlight. With Display Bursts ticked in the Options\n"
                      "window you see the block break before it disappears. The game ends\n"
                      "when no two touching fizzlebeads share a colour."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the\n"
                      "board and you earn more points at the end of the game: 100 points\n"
                      "for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4\n"
                      "fizzlebeads left. The bonus is added to the game's total in the Game\n"
                      "Over window, and the total is what the statistics count."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Undo. The last move can be taken back with the Undo button beside\n"
                      "the score, or with Undo in the Options menu (Ctrl+Z). Undo takes\n"
                      "back the points too and, in Continuous and MegaShift, the new\n"
                      "columns. Only one move can be taken back, and not once the game has\n"
                      "ended."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game\n"
                      "searches for the block that leads to the best final score, breaker\n"
                      "bonus included, and highlights it as a click would. The keyboard\n"
                      "cursor moves onto it, so Space or Enter bursts it. The search sees\n"
                      "only what you see: the board and, in Continuous and MegaShift, the\n"
                      "next column in the bar. A click, a key or a menu command while it\n"
                      "thinks stops it."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Numbered boards. Every board has a number of up to seven digits,\n"
                      "and the number with the style fixes the board and, in Continuous\n"
                      "and MegaShift, every column that will enter, whatever you do. In\n"
                      "the Game menu, Restart Board (Ctrl+R) deals the board on the screen\n"
                      "again from its start; Board Number... shows the board's number, to\n"
                      "copy and share, and plays the board whose number you type, in the\n"
                      "style chosen for the next game; Today's Board plays the board of\n"
                      "today's date, the same for every player that day. Both ask first,\n"
                      "as New Game does. A game saved before boards had numbers has none,\n"
                      "and Restart Board is then greyed out."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Par. While you play a numbered board, the game plays the same\n"
                      "board from its start in the background, knowing every column that\n"
                      "will enter, with the search the hint uses: a few seconds at the\n"
                      "lowest priority, waiting while you click or type and while the\n"
                      "hint thinks. Its best final score, bonus included, is the board's\n"
                      "par: the Game Over window shows it on a line of its own under the\n"
                      "button, and the Board Number window shows it too, \"so far\" while\n"
                      "the search goes on."),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   2. Setting Fizzlebead Options"),
    "",
    QT_TRANSLATE_NOOP("Manual", "   To open the Options window:"),
    QT_TRANSLATE_NOOP("Manual", "- Click Options in the menu bar."),
    QT_TRANSLATE_NOOP("Manual", "- Choose Options... (or press Ctrl+O)."),
    QT_TRANSLATE_NOOP("Manual", "- Change the settings, then click OK or press Enter."),
    "",
    QT_TRANSLATE_NOOP("Manual", "   Every way of closing the window (OK, Enter, Esc or the close\n"
                                "button of its title bar) keeps your changes. The options:"),
    QT_TRANSLATE_NOOP("Manual",
                      "    - Play Sounds: plays a sound when fizzlebeads burst, when a move\n"
                      "      is undone, when a game ends and when a new game begins."),
    QT_TRANSLATE_NOOP("Manual", "    - Confirm End Game: asks a confirmation question before the\n"
                                "      current game is ended by New Game; the game that follows a\n"
                                "      finished game starts without a question."),
    QT_TRANSLATE_NOOP("Manual",
                      "    - Guest Mode: guests play without affecting the statistics.\n"
                      "      Ticking it makes the current game a guest game at once;\n"
                      "      clearing it affects only games started afterwards. At the end\n"
                      "      of a guest game the window shows --- for the average and the\n"
                      "      games played."),
    QT_TRANSLATE_NOOP("Manual",
                      "    - Game Style: affects only games started afterwards. The styles:"),
    QT_TRANSLATE_NOOP("Manual",
                      "        - Standard: a set number of fizzlebeads that never grows;\n"
                      "          the columns close up towards the right."),
    QT_TRANSLATE_NOOP("Manual",
                      "        - Continuous: whenever a vertical set is burst and the rest\n"
                      "          have shifted right, a new random column pops up on the\n"
                      "          left, so a game can go on for a long time. A bar below the\n"
                      "          board shows the next column."),
    QT_TRANSLATE_NOOP("Manual",
                      "        - Shifter: after a burst all remaining fizzlebeads above and\n"
                      "          to the left shift down and to the right."),
    QT_TRANSLATE_NOOP("Manual",
                      "        - MegaShift: Shifter and Continuous together: fizzlebeads\n"
                      "          shift down and right while empty columns fill on the left."),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   3. Statistics "),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Statistics are recorded for each game style separately and kept\n"
                      "with the game in progress in the file Fizzlebe.svg; guest games are\n"
                      "not counted. To open the Statistics window:"),
    QT_TRANSLATE_NOOP("Manual", "- Click Options in the menu bar."),
    QT_TRANSLATE_NOOP("Manual", "- Choose Statistics... (or press Ctrl+S)."),
    "",
    QT_TRANSLATE_NOOP("Manual", "   For each style the window shows three figures:"),
    QT_TRANSLATE_NOOP("Manual", "- Games: the number of games played."),
    QT_TRANSLATE_NOOP("Manual", "- Average: the average score over the style's games, with\n"
                                "  two decimals when Display Decimal Averages is ticked."),
    QT_TRANSLATE_NOOP("Manual", "- High: the style's high score."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Scores count the breaker bonus. The Reset button, after a\n"
                      "confirmation, clears all the statistics of every style. The game in\n"
                      "progress and the options stay as they are."),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   4. The View Menu"),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   The View menu changes how the game looks. Both choices are kept\n"
                      "with the game in progress in the file Fizzlebe.svg."),
    QT_TRANSLATE_NOOP("Manual",
                      "- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,\n"
                      "  three or four times as large, each dot a crisp square. Zoom In is\n"
                      "  greyed out when the next size would not fit on the screen."),
    QT_TRANSLATE_NOOP("Manual", "- Zoom Out (Ctrl+-): one size smaller again."),
    QT_TRANSLATE_NOOP("Manual", "- Normal Size (Ctrl+0): back to the size the game was made for."),
    QT_TRANSLATE_NOOP("Manual",
                      "- Shapes on Balls: a small symbol on every fizzlebead, one shape for\n"
                      "  each colour, so the colours can be told apart without seeing them:\n"
                      "  a ring on blue, a square on magenta, a triangle on green, a plus\n"
                      "  on red and a cross on yellow. The next column and the bursts show\n"
                      "  them too."),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("Manual", "   5. Playing with the Keyboard"),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   An arrow key shows a cursor on the board, a dashed black and\n"
                      "white frame inside a cell, first where the mouse last let go or on\n"
                      "the bottom-left cell; further arrows move it one cell, Home and End\n"
                      "to the ends of its row. Space or Enter acts on the cursor's cell as\n"
                      "a click there does. A click on the board hides the cursor until the\n"
                      "next arrow key."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   With a screen reader such as Orca, the cell under the cursor has\n"
                      "the focus whenever the game's window is active, from the start and\n"
                      "after every menu and every window; the first arrow moves from that\n"
                      "cell. A cell is read by its colour, its highlight and then its\n"
                      "column and row: \"Yellow, highlighted, 4, 5\". Each arrow reads the\n"
                      "new cell, and \"Edge of the board\" when the cursor can go no\n"
                      "further. Space or Enter says in one sentence what happened: \"Block\n"
                      "of 10 yellow balls, 90 points\", \"Single yellow ball, no block\",\n"
                      "\"Highlight removed\" or \"Burst 10 yellow, 90 points. Score 90. Now\n"
                      "magenta\"; the sentence ends with the colour now under the cursor\n"
                      "and, in Continuous and MegaShift, with the next column when it\n"
                      "changes, read from top to bottom as it will stand on the board.\n"
                      "Ctrl+Z says \"Undone\" and the score, or \"Nothing to undo\". The\n"
                      "score and the style are the window's status bar (\"Score 90,\n"
                      "Standard\"), and the \"Game Over!\" window reads the balls left, the\n"
                      "bonus and the total as it opens. The board leaves the keypad's\n"
                      "Enter key to the screen reader's commands."),
    "",
    QT_TRANSLATE_NOOP("Manual",
                      "   Keys that read the board at once: R reads the cursor's row and C\n"
                      "its column as runs of colours (\"Row 11: 4 green, yellow, 2 blue, 4\n"
                      "empty\"); B names the biggest blocks, best first, with their points\n"
                      "and places; N moves the cursor to the next of those blocks and K to\n"
                      "the next block along the rows; 1 to 5 move it to the next blue,\n"
                      "magenta, green, red or yellow ball; L says the balls and blocks\n"
                      "left and how many more balls to clear for the bonus. While a\n"
                      "screen reader is active, Esc or Alt+F4 asks before the game closes\n"
                      "(No is the default); the game is saved either way."),
    HelpRule,
};

} // namespace

// The order of the array is the order of the text: empty pieces stand for blank lines and HelpRule
// parts the sections. Qt finds a translation by its context and the exact source text, spaces and
// line breaks included, so changing even one space in a piece loses its translation until a new
// one is made. A section's title therefore has two entries: "2. Setting Fizzlebead Options" in the
// contents and the same words after three spaces above the section. "- Click Options in the menu
// bar." stands in sections 2 and 3 with identical text, so one translation serves both places.
QString ManualText() {
    // The context must be the one in the QT_TRANSLATE_NOOP marks above. Those marks only let Qt's
    // tools collect the strings; the array itself keeps the source text, and the translation has
    // to be looked up while the program runs. Under another context the lookup would find none of
    // the collected entries. The array goes in without a count and has no end marker, so its
    // length comes from its type: a piece added above needs no change here. No piece ends in a
    // line break, which leaves the breaks between pieces to JoinHelpText.
    return JoinHelpText("Manual", ManualPieces);
}

// With centreFirst false, Open() puts this window's outer corner on the main window's: a main
// window at (200, 100) gives (200, 100) here. Open() also takes over the outer size: if that is
// 300 x 400 and the frame adds 6 x 28, the client area becomes 294 x 372. In another language it
// can be larger, and then reaches further right and down from the same corner. The base class
// keeps a reference to `main`, which must outlive this window, and adds the menu commands it
// returns now, so they must exist before this window is made.
ManualWindow::ManualWindow(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/false), ui_(std::make_unique<Ui::ManualWindow>()) {
    // Must come before FinishTextLayout: until it has run, the pointers in ui_ lead to no
    // controls, and the window has neither the size nor the labels that FinishLayout works on.
    // FinishLayout finds the button by its object name, "closeButton", connects it to close() and
    // gives it the focus. If the form gives the button another name, that lookup finds nothing and
    // says nothing, and a click no longer closes the window. A control added in code belongs
    // between these two calls, so that the label sizing and the room made for longer texts take it
    // in.
    ui_->setupUi(this);
    // Fixes the layout first, then fills the box. FinishLayout records the designed size, which
    // Open() uses as the least client size in another language. The box is remembered too: at each
    // opening Open() turns its keyboard caret on if a screen reader is active and off if not. The
    // text is joined once, here, and Open() does not set it again, so a change of language reaches
    // only a window made afterwards. Call this once per window, since a second call would connect
    // the close button a second time.
    FinishTextLayout(*ui_->textView, ManualText());
}

// Defined here because the header only declares Ui::ManualWindow, and unique_ptr needs the
// complete type from ui_ManualWindow.h to delete it; defaulted in the header, it would not
// compile. ui_ goes first and takes only its pointers with it: the controls are children of this
// window, and Qt deletes them later, in the base destructor. Bringing the main window back is the
// work of Closing(), which closeEvent calls and this destructor does not, so an open window has to
// be closed before it is destroyed.
ManualWindow::~ManualWindow() = default;
