/*
 * Keeps the version history as an array of short pieces and shows them, joined into one text, in a
 * window of its own. The pieces are English source strings; VersionHistoryText hands them to
 * JoinHelpText together with their translation context, and the constructor passes the result to
 * the form's text view. Rules, empty lines and the version headings with their dates carry no
 * translation mark, while the title, the key to the symbols and the entries do. The text is put
 * together once for each window, when the window is made.
 */
#include "VersionHistoryWindow.h"

#include <QCoreApplication>

#include "HelpTextFlow.h"
#include "ui_VersionHistoryWindow.h"

using fizzlebead::HelpRule;
using fizzlebead::JoinHelpText;

namespace {

// The text as written, at most 68 characters a line; rules are 68 hyphens.
// Each heading, paragraph and entry of a list is a piece of its own, so that
// its translations follow it alone when it changes.
const char* const VersionHistoryPieces[] = {
    HelpRule,
    QT_TRANSLATE_NOOP("VersionHistory", "   Fizzlebead Version History"),
    HelpRule,
    "",
    QT_TRANSLATE_NOOP("VersionHistory", "   Description of the symbols:"),
    QT_TRANSLATE_NOOP("VersionHistory", "[A] - Added"),
    QT_TRANSLATE_NOOP("VersionHistory", "[R] - Removed"),
    QT_TRANSLATE_NOOP("VersionHistory", "[C] - Changed"),
    QT_TRANSLATE_NOOP("VersionHistory", "[F] - Fixed"),
    HelpRule,
    "",
    "----------------[ v1.06 ]---[16.12.2026]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Hint in the Game menu (Ctrl+H) highlights the block that leads\n"
                      "     to the best final score it can find."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian\n"
                      "     Portuguese, Dutch, Polish, Russian, Japanese and Simplified\n"
                      "     Chinese, in the language of the system."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] With a screen reader such as Orca, every cell, every move and\n"
                      "     the end of a game are spoken in one short sentence."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] The main window keeps its place under every window manager:\n"
                      "     restart after restart and zoom after zoom it comes back where\n"
                      "     it was left, with its title bar on the screen."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] The Options, Statistics and Game Over windows stay above the\n"
                      "     main window they belong to, and no title-bar button can end\n"
                      "     the game without saving it."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[C] The zoom offers and restores only sizes that fit the screen."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] The yellow fizzlebead's cross is as bold as the other shapes,\n"
                      "     and the points bubble is crisp at every zoom, with its digits\n"
                      "     clear of the circle."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[C] Many smaller mends to play, to what a screen reader says and to\n"
                      "     keeping the saved game safe."),
    "",
    "----------------[ v1.05 ]---[16.12.2026]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] The View menu: Zoom In, Zoom Out and Normal Size draw every\n"
                      "     window two, three or four times as large, with crisp pictures."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Shapes on Balls: a symbol of its colour's own shape on every\n"
                      "     fizzlebead, so the colours can be told apart without seeing\n"
                      "     them."),
    "",
    "----------------[ v1.04 ]---[16.12.2026]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Play with the keyboard: the arrow keys, Home and End move a\n"
                      "     cursor over the board; Space or Enter acts on its ball as a\n"
                      "     mouse click does."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] A screen reader reads the board cell by cell, the highlighted\n"
                      "     block, its points, the score and the next column."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] The undo button has a name a screen reader can speak."),
    "",
    "----------------[ v1.03 ]---[08.09.2025]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] The statistics are saved as soon as they are reset, so they stay\n"
                      "     cleared even when the program does not end normally."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[C] The About window names the Fizzlebead developers and points to\n"
                      "     the project's issue tracker for suggestions and error reports."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] Closing the Options window with Esc while the game style list\n"
                      "     has the focus keeps the changes, as OK does."),
    "",
    "----------------[ v1.02 ]---[19.05.2025]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Guest Mode: guests can play without affecting the statistics of\n"
                      "     the game styles."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] MegaShift, the game style that joins Shifter and Continuous."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[R] The sound played when a block is highlighted; sounds now mark\n"
                      "     bursts, undo and the start and end of a game."),
    "",
    "----------------[ v1.01 ]---[03.03.2025]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Continuous game style, with a bar below the board that shows the\n"
                      "     next column."),
    QT_TRANSLATE_NOOP("VersionHistory", "[A] Shifter game style."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board."),
    QT_TRANSLATE_NOOP("VersionHistory", "[A] Undo button beside the score."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] Option Display Decimal Averages for the Statistics and Game Over\n"
                      "     windows."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[C] New Game asks before it ends a game in progress (option Confirm\n"
                      "     End Game)."),
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[F] The main window comes back at the place where it was left."),
    HelpRule,
    "",
    "----------------[ v1.00 ]---[06.01.2025]----------------",
    QT_TRANSLATE_NOOP("VersionHistory",
                      "[A] First version: the Standard game style, sounds, statistics, a\n"
                      "     manual and the About window, with the game in progress and the\n"
                      "     statistics kept in the saved-game file Fizzlebe.svg."),
    HelpRule,
};

} // namespace

// Joins the pieces at each call instead of keeping a ready text. QT_TRANSLATE_NOOP only marks a
// string for the translation tools and leaves the English in the array, so a translation has to be
// looked up while the program runs, after its translator is installed. A piece may hold several
// lines: the Hint entry is one string with a line break and five spaces before its second line, so
// its translation has to bring its own breaks and indent.
QString VersionHistoryText() {
    // The context must be spelled exactly as in the marks above. Qt finds a translation by context
    // and source text together, so another name here would leave the marked pieces in English. The
    // array is passed without a count or an end mark, so a new entry needs only its place in the
    // list.
    return JoinHelpText("VersionHistory", VersionHistoryPieces);
}

// The base window is built first and the form object second, and the form has no widgets until the
// body runs. The text is set only here, so a window that is kept and opened again still shows the
// language it was made in.
VersionHistoryWindow::VersionHistoryWindow(MainWindowLink& main)
    : InformationWindow(main, /*centreFirst=*/false),
      ui_(std::make_unique<Ui::VersionHistoryWindow>()) {
    // Creates the widgets as children of this window and stores pointers to them in the form
    // object. Those pointers are not set before this call, so nothing may use textView earlier.
    // Qt's parent and child ownership deletes the widgets; ui_ owns only the object that holds the
    // pointers.
    ui_->setupUi(this);
    // Has to follow setupUi, since it dereferences textView.
    FinishTextLayout(*ui_->textView, VersionHistoryText());
}

// Defaulted here and not in the header, because deleting ui_ needs the complete form class, which
// the generated header included above supplies. The window's own header only declares that class,
// and unique_ptr cannot delete an incomplete type.
VersionHistoryWindow::~VersionHistoryWindow() = default;
