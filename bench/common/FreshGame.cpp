/*
 * Fills in a blank state, restores and loads it, then starts a new game over it.
 */
#include "FreshGame.h"

#include "StartUp.h"

namespace fizzlebead {

void DealFreshGame(GameDriver& driver, int32_t style) {
    GameState state;
    state.preferences.nextStyle = style;
    state.game.style = style;
    state.preferences.playSounds = true;
    state.preferences.displayBursts = true;
    // Shares the driver's random source, so one seed governs the whole set-up.
    RestoreLoadedGame(state, driver.Random(), true);
    driver.Load(state);
    driver.NewGame();
}

GameState FreshGame(int32_t style, uint64_t seed) {
    GameDriver driver(std::make_unique<SeededRandom>(seed));
    DealFreshGame(driver, style);
    // Returned by value because the driver ends here.
    return driver.State();
}

} // namespace fizzlebead
