// The six recorded cues, each played from its recording. The game has already
// silenced a cue when Play Sounds is off.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "CueOutput.h"
#include "Cues.h"

namespace fizzlebead {

class CueSink {
public:
    virtual ~CueSink() = default;
    // Starts the cue and returns at once; a cue still playing is cut off.
    // None, a missing recording or no audio device: silence.
    virtual void PlayCue(Cue cue) = 0;
};

// The resource that holds the cue's recording, ":/sounds/POP1.wav" for Pop1;
// empty for None.
QString RecordingPath(Cue cue);

// Plays the cues through the audio output, one at a time. The output is
// opened when the first cue plays, so a game that plays none never loads
// the audio machinery; without it every cue is silent.
class AudioCuePlayer final : public CueSink {
public:
    using OutputLoader = std::function<std::unique_ptr<CueOutput>()>;

    // By default the output is the audio plug-in (AudioPlugin.h).
    explicit AudioCuePlayer(OutputLoader loadOutput = {});
    ~AudioCuePlayer() override;
    void PlayCue(Cue cue) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace fizzlebead
