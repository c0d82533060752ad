// The six recorded cues: "Pop1", "Pop2", "HiScore", "GameOver", "NewGame",
// "Undo". Callers test the Play Sounds option before asking for a cue.
#pragma once

#include <QString>

namespace fizzlebead {

class CueSink {
public:
    virtual ~CueSink() = default;
    // Starts the named cue and returns at once; a cue still playing is cut
    // off. An unknown name, a missing recording or no audio device: silence.
    virtual void PlayCue(const QString& name) = 0;
};

// Plays the cues through the audio output, one at a time.
class AudioCuePlayer final : public CueSink {
public:
    AudioCuePlayer();
    ~AudioCuePlayer() override;
    void PlayCue(const QString& name) override;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace fizzlebead
