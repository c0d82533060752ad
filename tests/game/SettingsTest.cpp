// Storing the options and resetting the statistics.
#include <gtest/gtest.h>

#include "Settings.h"

using namespace fizzlebead;

TEST(Settings, StoringWhatWasShownChangesNothing) {
    GameState state;
    state.preferences.playSounds = 1;
    state.preferences.displayBursts = 1;
    // The default guestMode is 0 while this game counts as a guest game, so the options read out
    // and the game's own flag disagree. Storing them back must not copy guestMode over game.guest.
    state.game.guest = 1; // a guest game, although guest mode is now off
    state.preferences.nextStyle = Shifter;
    const GameState before = state;
    StoreOptions(state, CurrentOptions(state));
    EXPECT_EQ(state, before);
}

// Switching guest mode on turns a running game with guest 0 into 1, while switching it off leaves
// a 1 as it is. The preference itself follows the choice in all four cases.
TEST(Settings, GuestModeTakesHoldAtOnceButLetsGoOnlyAtTheNextGame) {
    struct Case {
        bool guestMode;
        int32_t guestGameBefore, guestGameAfter;
    };
    for (const Case& c :
         {Case{true, 0, 1}, Case{true, 1, 1}, Case{false, 1, 1}, Case{false, 0, 0}}) {
        GameState state;
        state.game.guest = c.guestGameBefore;
        OptionChoices choices = CurrentOptions(state);
        choices.GuestMode = c.guestMode;
        StoreOptions(state, choices);
        EXPECT_EQ(state.preferences.guestMode, c.guestMode ? 1 : 0);
        EXPECT_EQ(state.game.guest, c.guestGameAfter) << c.guestMode << c.guestGameBefore;
    }
}

TEST(Settings, TheStyleWaitsForTheNextGame) {
    GameState state;
    state.game.style = Standard;
    OptionChoices choices = CurrentOptions(state);
    choices.NextStyle = MegaShift;
    StoreOptions(state, choices);
    EXPECT_EQ(state.preferences.nextStyle, MegaShift);
    EXPECT_EQ(state.game.style, Standard);
}

TEST(Settings, ResetClearsEveryStyleAndNothingElse) {
    GameState state;
    // Every style gets non-zero figures first, so a style that the reset skips shows up as
    // leftover sevens.
    for (const StyleRules& rules : GameStyles)
        state.statistics[rules.style] = {7, 7, 7};
    state.preferences = {true, true, true, true, true, Shifter, 3, true};
    state.game = {MegaShift, true, 7, true};
    state.position.score = 4200;
    // The copy must be taken before the reset. With only its statistics emptied, comparing whole
    // states also catches a reset that touches preferences, game or score.
    GameState expected = state;
    expected.statistics = {};
    ResetStatistics(state);
    EXPECT_EQ(state, expected);
    EXPECT_EQ(state.statistics[MegaShift].highScore, 0);
}
