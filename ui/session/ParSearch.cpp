/*
 * Plays numbered boards slice by slice on one worker thread and keeps the best score of each.
 * Follow and Yield change the shared fields under mutex_ and wake the worker through changed_.
 * Work picks the board and slice under the lock, searches without it, and stores the result under
 * it again; a slice that was stopped is not counted and runs again.
 */
#include "ParSearch.h"

#include <algorithm>

#include "Par.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace fizzlebead;

ParSearch::~ParSearch() {
    if (worker_.joinable()) {
        worker_.request_stop();
        {
            // Taking the lock closes the gap between the worker's look at its stop token and its
            // wait: without it the notify could come too early and join would hang.
            std::lock_guard lock(mutex_);
            slice_.request_stop();
        }
        changed_.notify_all();
        worker_.join();
    }
}

void ParSearch::Follow(int32_t number, int32_t style) {
    {
        std::lock_guard lock(mutex_);
        following_ = {number, style};
    }
    if (!worker_.joinable() && number != 0 && slices_ > 0)
        worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    changed_.notify_all();
}

void ParSearch::Yield(bool yield) {
    {
        std::lock_guard lock(mutex_);
        yielding_ = yield;
        if (yield)
            slice_.request_stop();
    }
    changed_.notify_all();
}

ParReport ParSearch::Report(int32_t number, int32_t style) const {
    std::lock_guard lock(mutex_);
    const auto at = found_.find({number, style});
    // Work makes a board's entry before its first slice ends, with best still at -1, so an entry
    // alone does not mean a par is known.
    if (at == found_.end() || at->second.best < 0)
        return {};
    return {true, at->second.best, at->second.slices >= slices_};
}

void ParSearch::Remember(int32_t number, int32_t style, const ParReport& report) {
    if (!report.known)
        return;
    std::lock_guard lock(mutex_);
    Found& found = found_[{number, style}];
    if (report.points > found.best)
        found.best = report.points;
    // A finished par counts every slice as run, so Work passes the board over; an unfinished one
    // leaves the count as it is.
    if (report.finished)
        found.slices = slices_;
}

bool ParSearch::WaitUntilFinished(int32_t number, int32_t style, int milliseconds) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] {
        const auto at = found_.find({number, style});
        return at != found_.end() && at->second.slices >= slices_;
    });
}

void ParSearch::Work(std::stop_token stop) {
#ifdef __linux__
    // The lowest priority: the game and the hint always come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const Board board = following_;
        const int slice = board.first != 0 ? found_[board].slices : slices_;
        if (yielding_ || slice >= slices_) {
            changed_.wait(lock);
            continue;
        }
        slice_ = std::stop_source();
        std::stop_callback ending(stop, [source = slice_]() mutable { source.request_stop(); });
        const std::stop_token token = slice_.get_token();
        lock.unlock();
        const int32_t best = ParSlice(board.first, board.second, slice, token);
        lock.lock();
        if (token.stop_requested())
            continue; // it runs again when the hint has done
        // Filed under the copied board, as Follow may have moved on to another during the slice.
        Found& found = found_[board];
        found.best = std::max(found.best, best);
        ++found.slices;
        changed_.notify_all();
    }
}
