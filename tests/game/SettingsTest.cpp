// Storing the options and resetting the statistics.
#include <gtest/gtest.h>

#include "Settings.h"

using namespace fizzlebead;

TEST(Settings, StoringWhatWasShownChangesNothing) {
    GameState state;
    state.preferences.playSounds = 1;
    state.preferences.displayBursts = 1;
    state.game.guest = 1; // a guest game, although guest mode is now off
    state.preferences.nextStyle = Shifter;
    const GameVarsArray before = state.GameVars;
    StoreOptions(state, CurrentOptions(state));
    EXPECT_EQ(state.GameVars, before);
}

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
    for (int slot = 0; slot < static_cast<int>(state.GameVars.size()); ++slot)
        state.GameVars[slot] = 7;
    state.position.score = 4200;
    ResetStatistics(state);
    for (int slot = 0; slot < static_cast<int>(state.GameVars.size()); ++slot)
        EXPECT_EQ(state.GameVars[slot], slot >= 1 && slot <= 12 ? 0 : 7) << slot;
    EXPECT_EQ(state.position.score, 4200);
}
