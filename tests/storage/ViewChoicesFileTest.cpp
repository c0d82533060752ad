// The zoom factor and the shapes on the balls kept in the option bits of the
// saved game, and files written before they existed.
#include <gtest/gtest.h>

#include "SavedGameCodec.h"
#include "SavedGameFixtures.h"
#include "ViewChoices.h"

namespace fizzlebead {
namespace {

constexpr ScreenSize Screen{1920, 1080};
constexpr std::size_t OptionBits = 171;

TEST(ViewChoicesFile, EveryFactorAndShapesChoiceComesBack) {
    for (int factor = SmallestZoom; factor <= LargestZoom; ++factor) {
        for (bool shapes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "factor " << factor << " shapes " << shapes);
            GameState saved = fixtures::SampleGame(Standard);
            SetZoomFactor(saved, factor);
            SetShapesOnBalls(saved, shapes);
            const SavedGameBytes bytes = EncodeSavedGame(saved, {}, Screen);
            // Bit 5 the shapes, bits 6 and 7 the factor less one; bits 0..4
            // keep the sample's 0x15.
            EXPECT_EQ(bytes[OptionBits], 0x15 | (shapes ? 0x20 : 0) | ((factor - 1) << 6));

            GameState loaded;
            DecodeSavedGame(fixtures::Bytes(bytes), {}, Screen, loaded);
            EXPECT_EQ(ZoomFactor(loaded), factor);
            EXPECT_EQ(ShowsShapes(loaded), shapes);
            EXPECT_EQ(loaded.preferences, saved.preferences);
            EXPECT_EQ(loaded.statistics, saved.statistics);
        }
    }
}

TEST(ViewChoicesFile, FilesWrittenBeforeTheViewOpenAtFactorOneWithoutShapes) {
    SeededRandom random(3);
    const SavedGameBytes defaults = DefaultSavedGame(random);
    for (uint8_t optionBits : {uint8_t{0x00}, uint8_t{0x0F}, uint8_t{0x1F}}) {
        SavedGameBytes old = defaults;
        old[OptionBits] = optionBits;
        GameState loaded;
        SetZoomFactor(loaded, 4);
        SetShapesOnBalls(loaded, true);
        DecodeSavedGame(fixtures::Bytes(old), defaults, Screen, loaded);
        EXPECT_EQ(ZoomFactor(loaded), 1) << int(optionBits);
        EXPECT_FALSE(ShowsShapes(loaded)) << int(optionBits);
        // Written back unchanged, byte for byte.
        EXPECT_EQ(EncodeSavedGame(loaded, {}, Screen), old) << int(optionBits);
    }
}

} // namespace
} // namespace fizzlebead
