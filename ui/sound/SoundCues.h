// The six recorded cues: "Pop1", "Pop2", "HiScore", "GameOver", "NewGame",
// "Undo". Callers test the Play Sounds option before asking for a cue.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "CueOutput.h"

namespace fizzlebead {

class CueSink {
public:
    virtual ~CueSink() = default;
    // Starts the named cue and returns at once; a cue still playing is cut
    // off. An unknown name, a missing recording or no audio device: silence.
    virtual void PlayCue(const QString& name) = 0;
};

// Plays the cues through the audio output, one at a time. The output is
// opened when the first cue plays, so a game that plays none never loads
// the audio machinery; without it every cue is silent.
class AudioCuePlayer final : public CueSink {
public:
    using OutputLoader = std::function<std::unique_ptr<CueOutput>()>;

    // By default the output is the audio plug-in (AudioPlugin.h).
    explicit AudioCuePlayer(OutputLoader loadOutput = {});
    ~AudioCuePlayer() override;
    void PlayCue(const QString& name) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace fizzlebead
