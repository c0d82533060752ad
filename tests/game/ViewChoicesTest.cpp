// The zoom factor and the shapes on the balls.
#include <gtest/gtest.h>

#include "ViewChoices.h"

using namespace fizzlebead;

TEST(ViewChoices, EachFactorIsKeptAndTheShapesAreLeftAlone) {
    for (int factor = SmallestZoom; factor <= LargestZoom; ++factor) {
        GameState state;
        // Shapes are switched on first, so that a zoom change which overwrote them would be
        // noticed.
        state.preferences.shapesOnBalls = true;
        SetZoomFactor(state, factor);
        EXPECT_EQ(ZoomFactor(state), factor);
        EXPECT_EQ(state.preferences.zoom, factor);
        EXPECT_TRUE(state.preferences.shapesOnBalls) << "the shapes are left alone";
    }
}

// A new state reads as the smallest factor. Factors outside the range are pulled to the nearest
// end, so 9 becomes 4 and 0 becomes 1, and at each end only the step back inwards is offered.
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
    // Zoom 3 is neither the default nor a limit, so a lost factor would show after the shapes go
    // on and off.
    SetZoomFactor(state, 3);
    SetShapesOnBalls(state, true);
    EXPECT_TRUE(ShowsShapes(state));
    EXPECT_EQ(state.preferences.shapesOnBalls, 1);
    SetShapesOnBalls(state, false);
    EXPECT_FALSE(ShowsShapes(state));
    EXPECT_EQ(ZoomFactor(state), 3);
}
