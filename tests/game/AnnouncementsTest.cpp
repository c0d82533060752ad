#include <gtest/gtest.h>

#include "Announcements.h"
#include "BoardText.h"
#include "Release.h"

namespace fizzlebead {
namespace {

using testing::ColumnFromText;
using testing::FixedRandom;
using testing::MakeGame;

TEST(Announcements, ColourNamesAreTheColoursAPlayerSees) {
    const std::pair<int32_t, const char*> names[] = {
        {EmptyCell, "Empty"}, {BlueBall, "Blue"},     {CyanBall, "Magenta"}, {GreenBall, "Green"},
        {RedBall, "Red"},     {YellowBall, "Yellow"}, {6, "Empty"},          {-1, "Empty"},
    };
    for (const auto& [colour, name] : names)
        EXPECT_EQ(ColourName(colour), name) << colour;
}

TEST(Announcements, AHighlightedBlockTellsItsSizeColourAndPoints) {
    GameState state = MakeGame(Standard, {"C.........R", "CCCC......R"});
    FixedRandom random(0);
    EXPECT_EQ(SelectionSentence(state), "");
    ReleaseOnCell(state, random, 2, 12);
    EXPECT_EQ(SelectionSentence(state), "5 magenta balls, 20 points");
    ReleaseOnCell(state, random, 11, 11); // cancels
    EXPECT_EQ(SelectionSentence(state), "");
    ReleaseOnCell(state, random, 11, 11);
    EXPECT_EQ(SelectionSentence(state), "2 red balls, 2 points");
}

TEST(Announcements, TheScoreAndInFeedingStylesTheNextColumnFromItsTop) {
    GameState state = MakeGame(Standard, {"RR........."});
    state.Score = 14099;
    state.PreviewColumn = ColumnFromText("YRB");
    state.PreviewCount = 3;
    EXPECT_EQ(BoardChangeSentence(state), "Score: 140");
    EXPECT_EQ(NextColumnSentence(state), "");
    for (int32_t style : {Continuous, MegaShift}) {
        state.GameVars[CurrentStyle] = style;
        EXPECT_EQ(BoardChangeSentence(state), "Score: 140. Next column: yellow, red, blue");
    }
    state.PreviewCount = 0;
    EXPECT_EQ(NextColumnSentence(state), "Next column: empty");
}

} // namespace
} // namespace fizzlebead
