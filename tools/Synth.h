// A small synthesiser for the game's cues: tones with harmonics, pitch
// glides and swept noise mixed onto one track, then levelled and faded.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace resgen {

// How a sound swells and dies: a smooth rise over `attack` seconds, then an
// exponential fall with time constant `decay` (0: held), and a smooth
// release over the last `release` seconds.
struct Envelope {
    double attack = 0.002;
    double decay = 0;
    double release = 0.01;
};

class Track {
public:
    Track(int sampleRate, int sampleCount);

    // A tone from `start` for `length` seconds whose pitch glides
    // exponentially from `from` to `to` Hz. `harmonics` weighs the
    // fundamental and its overtones; overtones the sample rate cannot carry
    // are left out. `vibrato` is the depth of a 5.5 Hz wobble in pitch.
    void Tone(double start, double length, double from, double to, double level,
              std::initializer_list<double> harmonics, Envelope envelope, double vibrato = 0);

    // Noise through a band filter whose centre glides from `from` to `to`
    // Hz; a small `width` rings, a large one hisses.
    void Noise(double start, double length, double from, double to, double width, double level,
               Envelope envelope);

    // The samples scaled so the loudest reaches `peak`, with the first and
    // last few milliseconds faded so the sound starts and stops without a
    // click.
    std::vector<double> Finish(double peak) const;

private:
    double EnvelopeAt(double t, double length, Envelope envelope) const;

    int rate_;
    std::vector<double> samples_;
    uint32_t noiseState_ = 0x2545F491u;
};

} // namespace resgen
