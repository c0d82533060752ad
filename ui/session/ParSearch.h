// Par's search on a worker thread of its own, at the lowest priority: it
// plays the numbered board on the screen from its start, slice after slice,
// and gives way to the hint while the hint searches. What it found for a
// board is kept for the run, so a restarted board keeps its par.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

struct ParReport {
    bool known = false;    // a line has been played out
    int32_t points = 0;    // the best final score found, in whole points
    bool finished = false; // every slice has run
};

class ParSearch {
public:
    // Each board is searched in `slices` slices (ParSlices in the game).
    explicit ParSearch(int slices) : slices_(slices) {}
    // Stops the search and waits for its thread.
    ~ParSearch();
    ParSearch(const ParSearch&) = delete;
    ParSearch& operator=(const ParSearch&) = delete;

    // Searches the board `number` in `style` from here on, taking up what
    // was found for it before; 0 stops searching.
    void Follow(int32_t number, int32_t style);
    // While true, no slice runs: one under way stops and runs again later.
    void Yield(bool yield);

    ParReport Report(int32_t number, int32_t style) const;
    // Puts in a par found in an earlier run of the program.
    void Remember(int32_t number, int32_t style, const ParReport& report);

    // Waits up to `milliseconds` for the board's search to finish; whether it has.
    bool WaitUntilFinished(int32_t number, int32_t style, int milliseconds) const;

private:
    using Board = std::pair<int32_t, int32_t>; // number, style
    struct Found {
        int32_t best = -1;
        int slices = 0;
    };
    void Work(std::stop_token stop);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<Board, Found> found_;
    Board following_{0, 0};
    bool yielding_ = false;
    std::stop_source slice_; // the slice under way
    const int slices_;
    std::jthread worker_;
};
