#include "Cues.h"

#include "Synth.h"

namespace resgen {

namespace {

// Equal-tempered pitches in Hz.
constexpr double E4 = 329.63, F4 = 349.23, Fs4 = 369.99, G4 = 392.00, Ds4 = 311.13;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00;

constexpr double Peak = 0.8;

int SampleCount(int dataBytes, int bitsPerSample) {
    return dataBytes / (bitsPerSample / 8);
}

// A short pop: a bubble's quick fall in pitch with a tick of noise.
std::vector<double> Pop1(int rate, int count) {
    Track track(rate, count);
    track.Tone(0, 0.2, 1150, 300, 1, {1, 0.3, 0.1}, {0.002, 0.035, 0.02});
    track.Noise(0, 0.03, 2500, 1200, 1.2, 0.5, {0.001, 0.006, 0.005});
    return track.Finish(Peak);
}

// A bigger pop: a deeper thump, bubbles rising after it and a fizz that
// dies away.
std::vector<double> Pop2(int rate, int count) {
    Track track(rate, count);
    track.Tone(0, 0.4, 720, 140, 1, {1, 0.4, 0.15}, {0.002, 0.07, 0.03});
    track.Noise(0, 0.08, 1800, 600, 1.0, 0.6, {0.001, 0.015, 0.01});
    const double bubbles[][2] = {
        {0.12, 0.4}, {0.21, 0.32}, {0.33, 0.25}, {0.47, 0.18}, {0.62, 0.12}};
    double pitch = 850;
    for (const auto& bubble : bubbles) {
        track.Tone(bubble[0], 0.09, pitch, pitch * 1.6, bubble[1], {1, 0.2}, {0.003, 0.025, 0.02});
        pitch *= 1.12;
    }
    track.Noise(0.04, 0.9, 5000, 3500, 1.4, 0.08, {0.06, 0.25, 0.1});
    return track.Finish(Peak);
}

// A rising fanfare: a brassy arpeggio up to a held, shimmering chord.
std::vector<double> HiScore(int rate, int count) {
    Track track(rate, count);
    const std::initializer_list<double> brass{1, 0.55, 0.35, 0.2, 0.12};
    const double arpeggio[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) {
        track.Tone(0.13 * i, 0.2, arpeggio[i], arpeggio[i], 0.55, brass, {0.015, 0.4, 0.05});
    }
    track.Tone(0.39, 0.16, G5, G5, 0.5, brass, {0.015, 0.4, 0.05});
    for (double note : {C6, E6, G6}) {
        track.Tone(0.55, 1.58, note, note, 0.4, brass, {0.03, 0.9, 0.45}, 0.004);
    }
    track.Tone(0.55, 1.58, C5, C5, 0.35, brass, {0.03, 0.9, 0.45}, 0.004);
    return track.Finish(Peak);
}

// A falling phrase: four soft notes stepping down, the last one sagging.
std::vector<double> GameOver(int rate, int count) {
    Track track(rate, count);
    const std::initializer_list<double> reed{1, 0.3, 0.25, 0.1, 0.06};
    const double phrase[] = {G4, Fs4, F4};
    for (int i = 0; i < 3; ++i) {
        track.Tone(0.3 * i, 0.3, phrase[i], phrase[i], 1, reed, {0.02, 0.6, 0.05});
    }
    track.Tone(0.9, 0.57, E4, Ds4, 1, reed, {0.02, 0.7, 0.2}, 0.012);
    return track.Finish(Peak);
}

// A bright jingle: bell notes climbing quickly to a ringing top note.
std::vector<double> NewGame(int rate, int count) {
    Track track(rate, count);
    const std::initializer_list<double> bell{1, 0.45, 0.2, 0.08};
    const double notes[] = {G5, C6, E6, G6};
    for (int i = 0; i < 4; ++i) {
        track.Tone(0.085 * i, 0.35, notes[i], notes[i], 0.5, bell, {0.003, 0.15, 0.05});
    }
    track.Tone(0.34, 0.74, C7, C7, 0.55, bell, {0.003, 0.28, 0.2});
    track.Tone(0.34, 0.74, C6, C6, 0.3, bell, {0.003, 0.3, 0.2});
    return track.Finish(Peak);
}

// A quick reverse swoosh: air that swells as its pitch sweeps down, and is
// gone at once, like a sound played backwards.
std::vector<double> Undo(int rate, int count) {
    Track track(rate, count);
    const Envelope swell{0.24, 0, 0.035};
    track.Noise(0, 0.279, 3200, 500, 0.5, 1, swell);
    track.Tone(0, 0.279, 1400, 380, 0.12, {1, 0.2}, swell);
    return track.Finish(Peak);
}

} // namespace

std::vector<Recording> Cues() {
    struct Recipe {
        const char* name;
        int rate;
        int bits;
        int dataBytes;
        std::vector<double> (*make)(int rate, int count);
    };
    const Recipe recipes[] = {
        {"POP1", 11025, 16, 4876, Pop1},        {"POP2", 22050, 16, 42434, Pop2},
        {"HISCORE", 11025, 16, 47214, HiScore}, {"GAMEOVER", 11025, 8, 16288, GameOver},
        {"NEWGAME", 11025, 16, 23922, NewGame}, {"UNDO", 22050, 16, 12324, Undo},
    };
    std::vector<Recording> recordings;
    for (const Recipe& r : recipes) {
        recordings.push_back({r.name, r.rate, r.bits, r.dataBytes,
                              r.make(r.rate, SampleCount(r.dataBytes, r.bits))});
    }
    return recordings;
}

} // namespace resgen
