// The source of random numbers: one uniform generator for the whole run,
// seeded once. Tests pass a seeded or scripted source.
#pragma once

#include <cstdint>
#include <random>

namespace fizzlebead {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1.
    virtual int32_t Random(int32_t n) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override {
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

// A new ball's colour, 1..5.
inline int32_t RandomColour(RandomSource& random) {
    return random.Random(5) + 1;
}

} // namespace fizzlebead
