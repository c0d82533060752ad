#include <gtest/gtest.h>

#include "ReleaseReach.h"

namespace fizzlebead {
namespace {

TEST(ReleaseReach, OverTheFrameAlwaysOutsideTheWindowOnlyForTheLeftButtonFromTheBoard) {
    struct Case {
        int x, y;
        bool leftPressedOverBoard;
        bool acts;
    };
    const Case cases[] = {
        // The frame's corners and the preview bar act, however the button went down.
        {3, 0, false, true},
        {244, 247, false, true},
        {120, 240, false, true},
        // Just outside the frame, still in the window: the status panel, the
        // undo button's surroundings, the strips beside the frame.
        {2, 100, true, false},
        {245, 100, false, false},
        {100, 248, true, false},
        {246, 273, false, false},
        // Outside the window: only the left button held since the board.
        {-1, 100, true, true},
        {100, 274, true, true},
        {248, -5, true, true},
        {-1, 100, false, false},
        {100, 274, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseActsOnBoard(c.x, c.y, c.leftPressedOverBoard), c.acts)
            << c.x << "," << c.y << " " << c.leftPressedOverBoard;
}

} // namespace
} // namespace fizzlebead
