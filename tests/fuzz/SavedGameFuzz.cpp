// Feeds arbitrary bytes to the saved-game reader and start-up's set-up, and
// stops at the first game that could not be played.
#include <cstdio>
#include <cstdlib>

#include "SavedGameCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = fizzlebead::check::CheckLoadedBytes({data, size}, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "unplayable game after loading: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
