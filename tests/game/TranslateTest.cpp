/*
 * Checks how translate and WithArguments build their text, with and without a translator set.
 * SetTranslator changes state that later translate calls share, so the tests without a translator
 * rely on none being left behind. Once one is set, its result replaces the English text, and
 * setting nullptr brings the English back.
 */
#include <gtest/gtest.h>

#include "Translate.h"

namespace fizzlebead {
namespace {

TEST(Translate, WithoutATranslatorTheEnglishStandsWithItsNumber) {
    EXPECT_EQ(translate("Styles", "Shifter"), "Shifter");
    EXPECT_EQ(translate("Announcements", "%n points", nullptr, 20), "20 points");
    EXPECT_EQ(translate("Announcements", "%n points"), "%n points"); // no number given
}

// The places are filled in a single pass: "%1" given "%2" and "b" stays "%2" and does not go on to
// become "b". A percent sign without a place number is kept, so "%1%" with "5" gives "5%".
TEST(Translate, ArgumentsFillTheirPlacesOnce) {
    const struct {
        const char* text;
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {"%1, %2", "a", "b", "a, b"}, {"%2 %1", "a", "b", "b a"}, // a language may turn them round
        {"%1", "%2", "b", "%2"},                                  // a value is never read again
        {"100%", "a", "b", "100%"},   {"%1%", "5", "", "5%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithArguments(c.text, c.first, c.second), c.expected) << c.text;
}

TEST(Translate, TheTranslatorGetsContextTextAndNumber) {
    SetTranslator([](const char* context, const char* text, const char*, int count) {
        return std::string(context) + "/" + text + "/" + std::to_string(count);
    });
    // A call without a number hands the translator a count of -1.
    EXPECT_EQ(translate("GameOver", "Game Over!"), "GameOver/Game Over!/-1");
    EXPECT_EQ(translate("Announcements", "%n points", nullptr, 6), "Announcements/%n points/6");
    SetTranslator(nullptr);
    EXPECT_EQ(translate("GameOver", "Game Over!"), "Game Over!");
}

} // namespace
} // namespace fizzlebead
