/*
 * Builds the spoken sentences out of game states that are passed in and never changed, so nothing
 * is remembered from one call to the next. OutcomeSentence is the widest path: it takes the state
 * before and after an action, picks a phrase by the kind of outcome, and adds the score, the cell
 * under the cursor and the next column where they belong. The other sentences describe a single
 * state. Colours go through three word tables, one for each place a colour can stand, and
 * Sentences joins the pieces, so a helper with nothing to say returns an empty string and leaves
 * no trace.
 */
#include "Announcements.h"

#include <algorithm>

#include "Selection.h"
#include "Texts.h"
#include "Translate.h"

namespace fizzlebead {

// Rests on the ball colours forming one unbroken run of values from BlueBall to YellowBall; a
// colour placed outside that run would be neither counted as a ball nor missed at the end of a
// game.
bool IsBallColour(int32_t colour) {
    return colour >= BlueBall && colour <= YellowBall;
}

int BallsInPlay(const GameState& state) {
    int count = 0;
    // Columns and rows count from 1, and rows beyond rowsInPlay are not looked at, whatever they
    // hold.
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            count += IsBallColour(CellAt(state, column, row)) ? 1 : 0;
    return count;
}

// The same English words as in ColourWord, but under a translation context of their own, so that a
// language can inflect a colour that stands beside a noun and leave it plain when it stands alone.
std::string ColourInSentence(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return translate("ColourInSentence", "blue");
    // CyanBall is spoken as magenta, here and in the two other tables; go by the word, not the
    // identifier, when matching speech to a ball.
    case CyanBall:
        return translate("ColourInSentence", "magenta");
    case GreenBall:
        return translate("ColourInSentence", "green");
    case RedBall:
        return translate("ColourInSentence", "red");
    case YellowBall:
        return translate("ColourInSentence", "yellow");
    default:
        return translate("ColourInSentence", "empty");
    }
}

std::string ColourWord(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return translate("ColourWord", "blue");
    case CyanBall:
        return translate("ColourWord", "magenta");
    case GreenBall:
        return translate("ColourWord", "green");
    case RedBall:
        return translate("ColourWord", "red");
    case YellowBall:
        return translate("ColourWord", "yellow");
    default:
        return translate("ColourWord", "empty");
    }
}

namespace {

// Two sentences one after the other; an empty one is left out.
std::string Sentences(const std::string& first, const std::string& second) {
    // With one part empty the sum is simply the other part, so no stray full stop appears. The
    // full stop goes between the parts only: "Undone" and "Score 0" give "Undone. Score 0", ready
    // to be joined again.
    if (first.empty() || second.empty())
        return first + second;
    return WithArguments(translate("Announcements", "%1. %2"), first, second);
}

// How many cells of the next column the bar shows: its bottom ones.
int PreviewShown(const GameState& state) {
    // The clamp keeps the loops that start at QueueCells - count + 1 inside cells 1 to QueueCells
    // even when previewCount is out of range.
    return std::clamp<int>(state.position.previewCount, 0, QueueCells);
}

bool SamePreview(const GameState& a, const GameState& b) {
    const int count = PreviewShown(a);
    if (count != PreviewShown(b))
        return false;
    // Only the visible cells are compared: with a count of 3 these are QueueCells - 2 to
    // QueueCells. A difference further up is not on the bar, so it must not be announced as a
    // change.
    for (int cell = QueueCells - count + 1; cell <= QueueCells; ++cell)
        if (a.position.preview[cell] != b.position.preview[cell])
            return false;
    return true;
}

// What follows a burst or an undo: the cell now under the cursor and a next
// column that changed.
std::string Aftermath(const GameState& before, const GameState& after,
                      const std::optional<Cell>& cursor) {
    std::string text;
    // Without a visible cursor the text stays empty, and Sentences then lets the column sentence
    // stand alone.
    if (cursor)
        text = WithArguments(translate("Announcements", "Now %1"),
                             ColourWord(CellAt(after, cursor->column, cursor->row)));
    // In styles without a next column BarColumnSentence is empty, so this adds nothing there even
    // if the previews differ.
    if (!SamePreview(before, after))
        text = Sentences(text, BarColumnSentence(after));
    return text;
}

} // namespace

std::string ColourName(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return translate("Colours", "Blue");
    case CyanBall:
        return translate("Colours", "Magenta");
    case GreenBall:
        return translate("Colours", "Green");
    case RedBall:
        return translate("Colours", "Red");
    case YellowBall:
        return translate("Colours", "Yellow");
    default:
        return translate("Colours", "Empty");
    }
}

std::string SelectionSentence(const GameState& state) {
    if (!state.highlight.shown)
        return {};
    const int32_t colour = CellAt(state, state.highlight.clickColumn, state.highlight.clickRow);
    // Balls and points are separate phrases because each has its own number to agree with, such as
    // 5 balls and 20 points; one phrase takes only one %n.
    const std::string balls =
        WithArguments(translate("Announcements", "%n %1 balls", nullptr, state.highlight.count),
                      ColourInSentence(colour));
    const std::string points =
        translate("Announcements", "%n points", nullptr, BlockPoints(state.highlight.count));
    return WithArguments(translate("Announcements", "%1, %2"), balls, points);
}

std::string HintSentence(const GameState& state) {
    if (!state.highlight.shown)
        return {};
    // The cursor goes to the hinted ball without a word of its own: the
    // sentence says where it is.
    const std::string balls = WithArguments(
        translate("Announcements", "Hint: %n %1 at column %2, row %3", nullptr,
                  state.highlight.count),
        ColourInSentence(CellAt(state, state.highlight.clickColumn, state.highlight.clickRow)),
        std::to_string(state.highlight.clickColumn), std::to_string(state.highlight.clickRow));
    const std::string points =
        translate("Announcements", "%n points", nullptr, BlockPoints(state.highlight.count));
    return WithArguments(translate("Announcements", "%1, %2"), balls, points);
}

std::string CellSentence(const GameState& state, Cell cell) {
    std::string colour = ColourName(CellAt(state, cell.column, cell.row));
    // The mark is folded into the colour text first, so the cell sentence below keeps its three
    // places: "Yellow, highlighted" becomes the first of them in "Yellow, highlighted, 4, 5".
    if (MarkedAt(state, cell.column, cell.row))
        colour = WithArguments(translate("Announcements", "%1, highlighted"), colour);
    return WithArguments(
        translate("Announcements", "%1, %2, %3", "a cell: its colour, its column, its row"), colour,
        std::to_string(cell.column), std::to_string(cell.row));
}

std::string StatusSentence(const GameState& state) {
    return WithArguments(translate("Announcements", "Score %1, %2"),
                         PointsText(state.position.score), StyleName(state.game.style, false));
}

std::string OutcomeSentence(const GameState& before, const GameState& after,
                            const Outcome& outcome) {
    // Taken from the state after the action, since a burst or an undo changes the score; the
    // burst, undo and new game cases share it.
    const std::string score =
        WithArguments(translate("Announcements", "Score %1"), PointsText(after.position.score));
    switch (outcome.what) {
    case Happening::Highlighted:
        return WithArguments(translate("Announcements", "Block of %1"), SelectionSentence(after));
    case Happening::LoneBall:
        // The colour is read at outcome.cell, so the caller must fill it in for this case and for
        // Burst; its default of column 0, row 0 is no cell of the board.
        return WithArguments(
            translate("Announcements", "Single %1 ball, no block"),
            ColourInSentence(CellAt(after, outcome.cell.column, outcome.cell.row)));
    case Happening::EmptyCell:
        return translate("Announcements", "Empty cell, no ball");
    case Happening::HighlightRemoved:
        return translate("Announcements", "Highlight removed");
    case Happening::Burst: {
        // Count and colour come from the state before the burst, because afterwards the highlight
        // is gone and other contents may stand in that cell.
        const std::string burst = WithArguments(
            translate("Announcements", "Burst %n %1, %2", nullptr, before.highlight.count),
            ColourInSentence(CellAt(before, outcome.cell.column, outcome.cell.row)),
            translate("Announcements", "%n points", nullptr, BlockPoints(before.highlight.count)));
        return Sentences(Sentences(burst, score), Aftermath(before, after, outcome.cursor));
    }
    case Happening::Undone:
        return Sentences(Sentences(translate("Announcements", "Undone"), score),
                         Aftermath(before, after, outcome.cursor));
    case Happening::NothingToUndo:
        return translate("Announcements", "Nothing to undo");
    case Happening::Edge:
        return translate("Announcements", "Edge of the board");
    case Happening::NewGame: {
        const std::string game = WithArguments(translate("Announcements", "New game, %1"),
                                               StyleName(after.game.style, false));
        // A new game tells its next column without comparing, as the previous game's column means
        // nothing to the player now.
        return Sentences(Sentences(game, score), BarColumnSentence(after));
    }
    }
    // Each enumerator returns above, and the switch has no default, so compilers that check enum
    // switches can point out a new Happening that has no sentence yet.
    return {};
}

std::string BarColumnSentence(const GameState& state) {
    if (!FeedsColumns(state.game.style))
        return {};
    // The bar shows the bottom PreviewCount cells of the column, its bottom
    // ball at the left; the player hears them as they will stand on the
    // board, the highest first.
    const int count = PreviewShown(state);
    if (count == 0)
        return translate("Announcements", "Next column empty");
    std::string colours;
    for (int cell = QueueCells - count + 1; cell <= QueueCells; ++cell) {
        // A separator goes before each colour but the first, so three cells get two. It is a
        // translated text too, since not every language separates a list with a comma and a space.
        if (cell > QueueCells - count + 1)
            colours += translate("Announcements", ", ", "between the colours of a list");
        colours += ColourWord(state.position.preview[cell]);
    }
    return WithArguments(translate("Announcements", "Next column, top to bottom: %1"), colours);
}

std::string GameOverSentence(const GameState& state, const GameOverReport& report) {
    // The ending is judged by the balls left, not by the report: none means a cleared board, one
    // or more means that no block remained.
    const std::string end = BallsInPlay(state) == 0 ? translate("Announcements", "Board cleared")
                                                    : translate("Announcements", "No block left");
    const std::string figures =
        WithArguments(translate("Announcements", "Balls left: %1, breaker bonus %2, total %3"),
                      std::to_string(BallsInPlay(state)), report.BonusText, report.TotalText);
    // A high score is the window's title, heard with it: not said again.
    return Sentences(Sentences(end, figures),
                     report.GuestGame ? translate("Announcements", "Guest game, not counted")
                                      : std::string());
}

} // namespace fizzlebead
