// The cue player opens the audio output only when the first cue with a
// recording plays, and only once; the audio plug-in is found where an
// installed program or a program of the build tree looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioPlugin.h"
#include "GuiApplication.h"
#include "SoundCues.h"

namespace fizzlebead {
namespace {

// An output that writes down what it is asked to do.
class LoggedOutput final : public CueOutput {
public:
    explicit LoggedOutput(std::vector<std::string>& log) : log_(log) {}
    void Play(const CueSamples& cue) override {
        log_.push_back("play " + std::to_string(cue.sampleRate) + " " +
                       std::to_string(cue.bitsPerSample) + " " +
                       std::to_string(cue.samples.size()));
    }
    void Stop() override { log_.push_back("stop"); }

private:
    std::vector<std::string>& log_;
};

TEST(CuePlayer, OpensTheOutputAtTheFirstCueWithARecordingAndNeverAgain) {
    EnsureGuiApplication();
    std::vector<std::string> log;
    int loads = 0;
    AudioCuePlayer player([&] {
        ++loads;
        return std::make_unique<LoggedOutput>(log);
    });
    EXPECT_EQ(loads, 0) << "nothing is loaded before a cue plays";

    player.PlayCue(Cue::None);
    EXPECT_EQ(loads, 0) << "no cue loads nothing";

    player.PlayCue(Cue::Pop1);
    player.PlayCue(Cue::Undo);
    player.PlayCue(Cue::None);
    EXPECT_EQ(loads, 1);
    // Every cue cuts off the one before, even None.
    const std::vector<std::string> expected = {"play 11025 16 4876", "stop", "play 22050 16 12324",
                                               "stop"};
    EXPECT_EQ(log, expected);
}

TEST(CuePlayer, WithoutAnOutputStaysSilentAndDoesNotLookAgain) {
    EnsureGuiApplication();
    int loads = 0;
    AudioCuePlayer player([&] {
        ++loads;
        return std::unique_ptr<CueOutput>();
    });
    for (const Cue cue : {Cue::Pop1, Cue::Pop2, Cue::GameOver, Cue::Pop1})
        player.PlayCue(cue);
    EXPECT_EQ(loads, 1);
}

TEST(AudioPlugin, IsLookedForInTheInstalledFolderThenInTheProgramsSearchPath) {
    struct Case {
        const char* what;
        std::string programFolder;
        std::vector<std::string> searchPath;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"installed, no run path",
         "/usr/bin",
         {"/lib/x86_64-linux-gnu", "/usr/lib"},
         {"/usr/bin/../lib/fizzlebead/libfizzlebead_audio.so",
          "/usr/bin/plugins/libfizzlebead_audio.so", "/lib/x86_64-linux-gnu/libfizzlebead_audio.so",
          "/usr/lib/libfizzlebead_audio.so"}},
        {"a test in the build tree",
         "/src/build/tests",
         {"/src/build/plugins"},
         {"/src/build/tests/../lib/fizzlebead/libfizzlebead_audio.so",
          "/src/build/tests/plugins/libfizzlebead_audio.so",
          "/src/build/plugins/libfizzlebead_audio.so"}},
        // Relative folders would load code from the game's working folder.
        {"relative folders left out",
         "bin",
         {"", "plugins", "./x", "/opt/p"},
         {"/opt/p/libfizzlebead_audio.so"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AudioPluginCandidates(c.programFolder, "../lib/fizzlebead", c.searchPath),
                  c.expected);
    }
}

TEST(AudioPlugin, IsFoundByTheProgramsOfTheBuildTree) {
    EnsureGuiApplication();
    std::unique_ptr<CueOutput> output = LoadAudioOutput();
    ASSERT_NE(output, nullptr);
    // Without an audio device the output is silent, and stopping is harmless.
    output->Play(CueSamples{11025, 8, QByteArray(64, '\x80')});
    output->Stop();
    output->Stop();
}

} // namespace
} // namespace fizzlebead
