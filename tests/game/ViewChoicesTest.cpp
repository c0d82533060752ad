// The zoom factor and the shapes on the balls, as they sit in GameVars.
#include <gtest/gtest.h>

#include "ViewChoices.h"

using namespace fizzlebead;

TEST(ViewChoices, EachFactorHasItsOwnBitsTheLowOneFirst) {
    struct Case {
        int factor;
        int32_t lowBit, highBit;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 0, 1}, Case{4, 1, 1}}) {
        GameState state;
        state.GameVars.fill(1);
        SetZoomFactor(state, c.factor);
        EXPECT_EQ(state.GameVars[ZoomLowBit], c.lowBit) << c.factor;
        EXPECT_EQ(state.GameVars[ZoomHighBit], c.highBit) << c.factor;
        EXPECT_EQ(state.preferences.shapesOnBalls, 1) << "the shapes are left alone";
        EXPECT_EQ(ZoomFactor(state), c.factor);
    }
}

TEST(ViewChoices, ZoomStaysBetweenOneAndFour) {
    GameState state;
    EXPECT_EQ(ZoomFactor(state), 1);
    EXPECT_FALSE(CanZoomOut(state));
    EXPECT_TRUE(CanZoomIn(state));
    SetZoomFactor(state, 9);
    EXPECT_EQ(ZoomFactor(state), 4);
    EXPECT_FALSE(CanZoomIn(state));
    EXPECT_TRUE(CanZoomOut(state));
    SetZoomFactor(state, 0);
    EXPECT_EQ(ZoomFactor(state), 1);
}

TEST(ViewChoices, ShapesTouchOnlyTheirOwnBit) {
    GameState state;
    SetZoomFactor(state, 3);
    SetShapesOnBalls(state, true);
    EXPECT_TRUE(ShowsShapes(state));
    EXPECT_EQ(state.preferences.shapesOnBalls, 1);
    SetShapesOnBalls(state, false);
    EXPECT_FALSE(ShowsShapes(state));
    EXPECT_EQ(ZoomFactor(state), 3);
}
