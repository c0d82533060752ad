#include "FreshGame.h"

#include "StartUp.h"

namespace fizzlebead {

void DealFreshGame(GameDriver& driver, int32_t style) {
    GameState& state = driver.EditState();
    state = GameState{};
    state.GameVars[NextStyle] = style;
    state.GameVars[CurrentStyle] = style;
    state.GameVars[PlaySounds] = 1;
    state.GameVars[DisplayBursts] = 1;
    RestoreLoadedGame(state, driver.Random(), true);
    driver.NewGame();
}

GameState FreshGame(int32_t style, uint64_t seed) {
    GameDriver driver(std::make_unique<SeededRandom>(seed));
    DealFreshGame(driver, style);
    return driver.State();
}

} // namespace fizzlebead
