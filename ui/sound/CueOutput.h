// Between the cue player and the audio output, which lives in a plug-in of
// its own (libfizzlebead_audio.so) so that Qt Multimedia and the libraries
// it pulls in are loaded only when the first cue plays.
#pragma once

#include <QByteArray>

namespace fizzlebead {

// One recording's samples, mono PCM: 8-bit unsigned or 16-bit signed.
struct CueSamples {
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

class CueOutput {
public:
    virtual ~CueOutput() = default;
    // Starts the samples and returns at once. No audio device, or one that
    // cannot take them: silence.
    virtual void Play(const CueSamples& samples) = 0;
    // Cuts off whatever still plays.
    virtual void Stop() = 0;
};

// The plug-in's one entry: makes the output, which the caller deletes.
using CreateCueOutputFunction = CueOutput* (*)();
inline constexpr char CreateCueOutputName[] = "FizzlebeadCreateCueOutput";

} // namespace fizzlebead
