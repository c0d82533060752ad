#include "Announcements.h"

#include <algorithm>

#include "Selection.h"
#include "Texts.h"
#include "Translate.h"

namespace fizzlebead {

namespace {

// The colour inside a sentence, where English writes it in small letters.
std::string ColourInSentence(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return translate("ColourInSentence", "blue");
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
    return ColourInSentence(colour);
}

std::string Balls(int count) {
    return std::to_string(count) + (count == 1 ? " ball" : " balls");
}

bool IsBallColour(int32_t colour) {
    return colour >= BlueBall && colour <= YellowBall;
}

int BallsInPlay(const GameState& state) {
    int count = 0;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.RowsInPlay; ++row)
            count += IsBallColour(CellAt(state, column, row)) ? 1 : 0;
    return count;
}

bool SamePreview(const GameState& a, const GameState& b) {
    return BarColumnSentence(a) == BarColumnSentence(b);
}

// What follows a burst or an undo: the cell now under the cursor and a next
// column that changed.
std::string Aftermath(const GameState& before, const GameState& after,
                      const std::optional<Cell>& cursor) {
    std::string text;
    if (cursor)
        text += ". Now " + ColourWord(CellAt(after, cursor->column, cursor->row));
    if (!SamePreview(before, after))
        text += ". " + BarColumnSentence(after);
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
    if (state.SelectionShown != 1)
        return {};
    const int32_t colour = CellAt(state, state.ClickColumn, state.ClickRow);
    const std::string balls =
        WithArguments(translate("Announcements", "%n %1 balls", nullptr, state.SelectedCount),
                      ColourInSentence(colour));
    const std::string points =
        translate("Announcements", "%n points", nullptr, BlockPoints(state.SelectedCount));
    return WithArguments(translate("Announcements", "%1, %2"), balls, points);
}

std::string ScoreSentence(const GameState& state) {
    return WithArguments(translate("Announcements", "Score: %1"), PointsText(state.Score));
}

std::string NextColumnSentence(const GameState& state) {
    if (!FeedsColumns(state.style()))
        return {};
    // The preview shows the bottom PreviewCount cells of the column.
    const int count = std::clamp<int>(state.PreviewCount, 0, QueueCells);
    if (count == 0)
        return translate("Announcements", "Next column: empty");
    std::string colours;
    for (int cell = QueueCells - count + 1; cell <= QueueCells; ++cell) {
        if (cell > QueueCells - count + 1)
            colours += translate("Announcements", ", ", "between the colours of a list");
        colours += ColourInSentence(state.PreviewColumn[cell]);
    }
    return WithArguments(translate("Announcements", "Next column: %1"), colours);
}

std::string BoardChangeSentence(const GameState& state) {
    const std::string next = NextColumnSentence(state);
    return next.empty()
               ? ScoreSentence(state)
               : WithArguments(translate("Announcements", "%1. %2"), ScoreSentence(state), next);
}

std::string CellSentence(const GameState& state, Cell cell) {
    std::string text = ColourName(CellAt(state, cell.column, cell.row));
    if (MarkedAt(state, cell.column, cell.row))
        text += ", highlighted";
    return text + ", column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row);
}

std::string StatusSentence(const GameState& state) {
    return "Score " + PointsText(state.Score) + ", " + StyleName(state.style(), false);
}

std::string OutcomeSentence(const GameState& before, const GameState& after,
                            const Outcome& outcome) {
    const std::string score = "Score " + PointsText(after.Score);
    switch (outcome.what) {
    case Happening::Highlighted:
        return "Block of " + std::to_string(after.SelectedCount) + " " +
               ColourWord(CellAt(after, outcome.cell.column, outcome.cell.row)) + " balls, " +
               std::to_string(BlockPoints(after.SelectedCount)) + " points";
    case Happening::LoneBall:
        return "Single " + ColourWord(CellAt(after, outcome.cell.column, outcome.cell.row)) +
               " ball, no block";
    case Happening::EmptyCell:
        return "Empty cell, no ball";
    case Happening::HighlightRemoved:
        return "Highlight removed";
    case Happening::Burst:
        return "Burst " + std::to_string(before.SelectedCount) + " " +
               ColourWord(CellAt(before, outcome.cell.column, outcome.cell.row)) + ", " +
               std::to_string(BlockPoints(before.SelectedCount)) + " points. " + score +
               Aftermath(before, after, outcome.cursor);
    case Happening::Undone:
        return "Undone. " + score + Aftermath(before, after, outcome.cursor);
    case Happening::NothingToUndo:
        return "Nothing to undo";
    case Happening::Edge:
        return "Edge of the board";
    case Happening::NewGame: {
        const std::string next = BarColumnSentence(after);
        return "New game, " + StyleName(after.style(), false) + ". " + score +
               (next.empty() ? "" : ". " + next);
    }
    }
    return {};
}

std::string BarColumnSentence(const GameState& state) {
    if (!FeedsColumns(state.style()))
        return {};
    // The bar shows the bottom PreviewCount cells of the column, its bottom
    // ball at the left.
    const int count = std::clamp<int>(state.PreviewCount, 0, QueueCells);
    if (count == 0)
        return "Next column empty";
    std::string text = "Next column, left to right: ";
    for (int cell = QueueCells; cell > QueueCells - count; --cell) {
        if (cell < QueueCells)
            text += ", ";
        text += ColourWord(state.PreviewColumn[cell]);
    }
    return text;
}

std::string GameOverSentence(const GameState& state, const GameOverReport& report) {
    const int left = BallsInPlay(state);
    std::string text = left == 0 ? "Board cleared. " : "No block left. ";
    text +=
        Balls(left) + " left, breaker bonus " + report.BonusText + ", total " + report.TotalText;
    if (report.HighScore)
        text += ". High score!";
    return text;
}

} // namespace fizzlebead
