#include "Announcements.h"

#include <algorithm>
#include <cctype>

#include "Selection.h"
#include "Texts.h"

namespace fizzlebead {

namespace {

std::string LowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string ColourName(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return "Blue";
    case CyanBall:
        return "Magenta";
    case GreenBall:
        return "Green";
    case RedBall:
        return "Red";
    case YellowBall:
        return "Yellow";
    default:
        return "Empty";
    }
}

std::string SelectionSentence(const GameState& state) {
    if (state.SelectionShown != 1)
        return {};
    const int32_t colour = CellAt(state, state.ClickColumn, state.ClickRow);
    return std::to_string(state.SelectedCount) + " " + LowerCase(ColourName(colour)) + " balls, " +
           std::to_string(BlockPoints(state.SelectedCount)) + " points";
}

std::string HintSentence(const GameState& state) {
    const std::string block = SelectionSentence(state);
    return block.empty() ? block : "Hint: " + block;
}

std::string ScoreSentence(const GameState& state) {
    return "Score: " + PointsText(state.Score);
}

std::string NextColumnSentence(const GameState& state) {
    if (!FeedsColumns(state.style()))
        return {};
    // The preview shows the bottom PreviewCount cells of the column.
    const int count = std::clamp<int>(state.PreviewCount, 0, QueueCells);
    if (count == 0)
        return "Next column: empty";
    std::string text = "Next column: ";
    for (int cell = QueueCells - count + 1; cell <= QueueCells; ++cell) {
        if (cell > QueueCells - count + 1)
            text += ", ";
        text += LowerCase(ColourName(state.PreviewColumn[cell]));
    }
    return text;
}

std::string BoardChangeSentence(const GameState& state) {
    const std::string next = NextColumnSentence(state);
    return next.empty() ? ScoreSentence(state) : ScoreSentence(state) + ". " + next;
}

} // namespace fizzlebead
