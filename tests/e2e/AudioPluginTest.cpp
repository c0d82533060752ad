// The program starts without its audio machinery and loads the audio plug-in
// when the first cue plays.
#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

TEST(AudioPlugin, IsLoadedByTheFirstCueAndNotBefore) {
    // The sounds bit must be set, because the last check waits for the burst's cue.
    const SavedGame game{.style = Standard,
                         .rows = {"GG........R", "BB........R"},
                         .options = PlaySoundsBit | DecimalAveragesBit};
    GameRun run(SharedServer(), Encode(game));
    KeepOnFailure keep{run};
    ExpectRows(run, PaddedRows(Standard, game.rows));
    const std::string atStart = run.MappedFiles();
    // An empty memory map would let both absence checks below pass for nothing, so a library that
    // is mapped from the start must be found first.
    ASSERT_NE(atStart.find("libQt6Widgets"), std::string::npos) << "no memory map read";
    EXPECT_EQ(atStart.find("libQt6Multimedia"), std::string::npos);
    EXPECT_EQ(atStart.find("libfizzlebead_audio"), std::string::npos);

    // The first click highlights the R pair in column 11 and the second bursts it; the columns
    // left over then move right, from 1 and 2 to 10 and 11.
    run.ClickCell(11, 12);
    run.ClickCell(11, 12);
    ASSERT_TRUE(run.WaitForRows(PaddedRows(Standard, {".........GG", ".........BB"})))
        << "the pair did not burst";
    EXPECT_TRUE(WaitUntil([&] {
        return run.MappedFiles().find("libfizzlebead_audio.so") != std::string::npos;
    })) << "the burst's cue did not load the audio plug-in";
}

} // namespace
} // namespace fizzlebead::e2e
