/*
 * Runs FindHint in a std::jthread on a copy of the state and posts the answer back through Qt's
 * event queue; a counter raised by Start and Cancel tells the awaited answer from a dropped one.
 */
#include "HintSearch.h"

#include <utility>

using namespace fizzlebead;

HintSearch::HintSearch(QObject* parent) : QObject(parent) {}

HintSearch::~HintSearch() {
    Cancel();
}

void HintSearch::Start(const GameState& state, std::function<void(const Hint&)> found) {
    Cancel();
    found_ = std::move(found);
    running_ = true;
    const unsigned search = ++search_;
    worker_ = std::jthread([this, state, search](std::stop_token stop) {
        const Hint hint = FindHint(state, HintSeed(state), HintWork, stop);
        if (stop.stop_requested())
            return;
        // Runs on this object's thread, and not at all once it is gone.
        QMetaObject::invokeMethod(
            this,
            [this, hint, search] {
                // Cancel cannot take back a queued call, so the number does it: cancelling search
                // 5 makes search_ 6, and answer 5 is dropped.
                if (search != search_ || !running_)
                    return;
                running_ = false;
                if (worker_.joinable())
                    worker_.join();
                found_(hint);
            },
            Qt::QueuedConnection);
    });
}

void HintSearch::Cancel() {
    running_ = false;
    ++search_;
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}
