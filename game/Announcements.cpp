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

} // namespace fizzlebead
