// Thousands of random and damaged files through the reader and start-up's
// set-up: every one must give a game that can be played and saved unchanged.
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "../fuzz/SavedGameCheck.h"
#include "SavedGameFixtures.h"

namespace fizzlebead {
namespace {

// Feeds the saved-game check with byte strings made in three ways: random, valid but then damaged,
// and filled with one value. Each goes through one helper, which takes an empty answer from the
// check as success. The engines start from fixed numbers, so a failing seed comes back on the next
// run.
void ExpectPlayable(const std::vector<uint8_t>& bytes, uint64_t seed) {
    const std::string fault = check::CheckLoadedBytes(bytes, seed);
    ASSERT_TRUE(fault.empty()) << fault << " (file of " << bytes.size() << " bytes, seed " << seed
                               << ")";
}

TEST(SavedGameFuzz, RandomFilesGivePlayableGames) {
    std::mt19937_64 engine(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 320);
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        std::vector<uint8_t> bytes(length(engine));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(byte(engine));
        // Even seeds start with byte 1, which chance alone would give once in 256 files; an empty
        // file has no byte to set.
        if (!bytes.empty() && seed % 2 == 0)
            bytes[0] = 1;
        ExpectPlayable(bytes, seed);
    }
}

TEST(SavedGameFuzz, DamagedSavedGamesGivePlayableGames) {
    std::mt19937_64 engine(77);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> offset(0, SavedGameSize - 1);
    std::uniform_int_distribution<int> changes(1, 12);
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        const SavedGameBytes saved = EncodeSavedGame(
            fixtures::SampleGame(static_cast<int32_t>(seed % 4 + 1)), {}, {1920, 1080});
        std::vector<uint8_t> bytes(saved.begin(), saved.end());
        // Offsets may repeat and a new byte may equal the old, so n is the most that can change.
        for (int n = changes(engine); n > 0; --n)
            bytes[offset(engine)] = static_cast<uint8_t>(byte(engine));
        // The new length is at most SavedGameSize - 1, so a resized file is always short.
        if (seed % 5 == 0)
            bytes.resize(offset(engine));
        ExpectPlayable(bytes, seed);
    }
}

TEST(SavedGameFuzz, UniformFilesGivePlayableGames) {
    for (const int value : {0, 1, 5, 6, 26, 127, 255})
        for (const std::size_t size : {std::size_t{1}, SavedGameSize})
            ExpectPlayable(std::vector<uint8_t>(size, static_cast<uint8_t>(value)), value);
}

} // namespace
} // namespace fizzlebead
