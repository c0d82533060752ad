// Asked to end by the system, the program closes as Exit Program does and
// saves the game on the board.
#include <csignal>

#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

TEST(TerminatedProgram, SavesTheGameOnEachEndingSignal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const SavedGame game{.style = Standard, .rows = {"GG........R", "BB........R"}, .score = 7};
        GameRun run(SharedServer(), Encode(game));
        KeepOnFailure keep{run};
        ExpectRows(run, PaddedRows(Standard, game.rows));

        run.ClickCell(11, 12);
        run.ClickCell(11, 12);
        ASSERT_TRUE(run.WaitForRows(PaddedRows(Standard, {".........GG", ".........BB"})))
            << "the pair did not burst";

        run.Kill(signal);
        const std::optional<int> exit = run.WaitForExit();
        ASSERT_TRUE(exit.has_value()) << "the program did not end";
        EXPECT_EQ(*exit, 0);
        const GameState saved = Decode(run.SavedGame());
        EXPECT_EQ(saved.position.score, 900) << "7 points and the pair's 2";
    }
}

} // namespace
} // namespace fizzlebead::e2e
