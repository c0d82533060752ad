// A game left with Ctrl+N is counted and written to disk at once, and a
// burst or an undo soon after, so a program killed outright afterwards loses
// nothing of it.
#include <csignal>

#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

TEST(KilledProgram, KeepsTheGameCountedByNewGame) {
    SavedGame game{.style = Continuous,
                   .rows = {"BRBRBRBRBGG"},
                   .statistics = {{{}, {2, 3000, 50}, {}, {}}},
                   .score = 60};
    GameRun run(SharedServer(), Encode(game));
    KeepOnFailure keep{run};
    ExpectRows(run, PaddedRows(Continuous, game.rows));

    run.KeyOnMain("ctrl+n");
    const std::optional<::Window> question = run.WaitForWindow("Confirm");
    ASSERT_TRUE(question.has_value()) << "New Game did not ask to confirm";
    run.KeyOn(*question, "Return");
    ASSERT_TRUE(run.WaitForWindowGone("Confirm"));

    // Counted: the 60 points join the average (no bonus with 11 balls left)
    // and beat the high score of 50.
    auto counted = [&run] {
        const std::optional<GameState> now = SavedGameNow(run);
        return now && now->statistics[Continuous].gamesPlayed == 3;
    };
    EXPECT_TRUE(WaitUntil(counted)) << "the counted game was not written at once";
    run.Kill(SIGKILL);

    const std::vector<uint8_t> bytes = run.FileBytes();
    ASSERT_EQ(bytes.size(), SavedGameSize);
    EXPECT_EQ(bytes[0], 1);
    const GameState saved = Decode(run.SavedGame());
    EXPECT_EQ(saved.statistics[Continuous].gamesPlayed, 3);
    EXPECT_EQ(saved.statistics[Continuous].averageScore, (3000 * 2 + 6000) / 3);
    EXPECT_EQ(saved.statistics[Continuous].highScore, 6000);
    EXPECT_EQ(saved.position.score, 0);
    EXPECT_EQ(saved.game.style, Continuous);
    for (int s : {Standard, Shifter, MegaShift})
        EXPECT_EQ(saved.statistics[s].gamesPlayed, 0);
    // The next game's board: 11 full rows, row 12 empty.
    const std::vector<std::string> rows = AllRows(saved);
    for (int r = 1; r <= FullRows; ++r)
        EXPECT_EQ(rows[r - 1].find_first_not_of(r <= FedRows ? "BCGRY" : "."), std::string::npos)
            << "row " << r << ": " << rows[r - 1];
}

// Killed outright a moment after a burst and an undo (a power cut, a broken
// display connection), the program has already written both.
TEST(KilledProgram, KeepsTheLastBurstAndUndo) {
    const SavedGame game{.style = Standard, .rows = {"..........G", "RR......YYG"}};
    GameRun run(SharedServer(), Encode(game));
    KeepOnFailure keep{run};
    auto scoreOnDisk = [&run](int32_t score) {
        return WaitUntil([&] {
            const std::optional<GameState> now = SavedGameNow(run);
            return now && now->position.score == score;
        });
    };
    run.ClickCell(1, 12);
    run.ClickCell(1, 12);
    EXPECT_TRUE(scoreOnDisk(200)) << "the burst never reached the disk";
    run.ClickCell(11, 12);
    run.ClickCell(11, 12);
    EXPECT_TRUE(scoreOnDisk(400));
    run.KeyOnMain("ctrl+z");
    EXPECT_TRUE(scoreOnDisk(200)) << "the undo never reached the disk";
    run.Kill(SIGKILL);
    const GameState saved = Decode(run.SavedGame());
    EXPECT_EQ(saved.position.score, 200);
    EXPECT_EQ(AllRows(saved)[11], "........YYG") << "the green pair is back";
}

} // namespace
} // namespace fizzlebead::e2e
