/*
 * Mixes sounds into one buffer of samples: Tone and Noise each add their part from a start time
 * on, shaped by EnvelopeAt, and Finish returns a scaled and faded copy. Whatever runs past the end
 * of the buffer is cut off. Both glides take the logarithm of to / from, so the two frequencies
 * must be above 0, and start must not be negative, as it becomes an index.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "ExactMath.h"

namespace resgen {

namespace {

// A rise from 0 to 1 shaped as half a cosine wave.
double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return (1 - Cosine(Pi * t)) / 2;
}

} // namespace

Track::Track(int sampleRate, int sampleCount) : rate_(sampleRate), samples_(sampleCount, 0.0) {}

double Track::EnvelopeAt(double t, double length, Envelope envelope) const {
    // The three stages multiply, and a field of 0 switches its stage off. With attack 0.002 and
    // decay 0.1, the level at 0.102 seconds is e^-1, about 0.37, before any release.
    double level = envelope.attack > 0 ? SmoothStep(t / envelope.attack) : 1;
    if (envelope.decay > 0) {
        level *= Exp(-std::max(0.0, t - envelope.attack) / envelope.decay);
    }
    if (envelope.release > 0) {
        level *= SmoothStep((length - t) / envelope.release);
    }
    return level;
}

void Track::Tone(double start, double length, double from, double to, double level,
                 std::initializer_list<double> harmonics, Envelope envelope, double vibrato) {
    const int first = static_cast<int>(start * rate_);
    const int count = static_cast<int>(length * rate_);
    double phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Exponential glide: equal musical steps in equal times.
        double frequency = from * Exp((t / length) * Log(to / from));
        if (vibrato > 0) {
            frequency *= 1 + vibrato * Sine(2 * Pi * 5.5 * t);
        }
        // The phase is summed step by step because the frequency moves; multiplying t by the
        // current frequency would bend the pitch away from the intended glide.
        phase += 2 * Pi * frequency / rate_;
        double value = 0;
        int overtone = 1;
        for (double weight : harmonics) {
            // At 10000 samples a second the limit is 4500 Hz, so a 2000 Hz tone keeps its second
            // harmonic and loses the third at 6000 Hz. overtone counts on regardless, so later
            // weights keep their places.
            if (overtone * frequency < 0.45 * rate_) {
                value += weight * Sine(overtone * phase);
            }
            ++overtone;
        }
        samples_[first + i] += level * value * EnvelopeAt(t, length, envelope);
    }
}

void Track::Noise(double start, double length, double from, double to, double width, double level,
                  Envelope envelope) {
    const int first = static_cast<int>(start * rate_);
    const int count = static_cast<int>(length * rate_);
    // A state-variable filter in its trapezoidal form, taken as a band
    // pass; it stays stable at any centre and width.
    double state1 = 0;
    double state2 = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double centre = from * Exp((t / length) * Log(to / from));
        // The cap keeps the angle below Pi / 2, where the cosine would reach 0 and g would have no
        // bound.
        const double angle = Pi * std::min(centre, 0.45 * rate_) / rate_;
        const double g = Sine(angle) / Cosine(angle);
        const double a1 = 1 / (1 + g * (g + width));
        const double a2 = g * a1;
        const double a3 = g * a2;
        // The state carries over from one call of Noise to the next, so the order of calls affects
        // the samples, while the fixed start value makes each run the same.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The upper 24 bits are mapped to the range from -1 up to just below 1.
        const double white = static_cast<double>(noiseState_ >> 8) / (1 << 23) - 1;
        const double v3 = white - state2;
        const double band = a1 * state1 + a2 * v3;
        const double low = state2 + a2 * state1 + a3 * v3;
        state1 = 2 * band - state1;
        state2 = 2 * low - state2;
        samples_[first + i] += level * band * EnvelopeAt(t, length, envelope);
    }
}

std::vector<double> Track::Finish(double peak) const {
    double loudest = 0;
    for (double s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    std::vector<double> out(samples_);
    const double scale = loudest > 0 ? peak / loudest : 0;
    const int fadeIn = rate_ / 1000;      // 1 ms
    const int fadeOut = rate_ * 8 / 1000; // 8 ms
    const int n = static_cast<int>(out.size());
    // The first and last samples come out as 0. The fades multiply the scaled samples, so a
    // loudest sample inside them ends below peak.
    for (int i = 0; i < n; ++i) {
        out[i] *= scale * SmoothStep(static_cast<double>(i) / fadeIn) *
                  SmoothStep(static_cast<double>(n - 1 - i) / fadeOut);
    }
    return out;
}

} // namespace resgen
