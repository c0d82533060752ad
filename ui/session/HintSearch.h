// The hint's search on a worker thread: the window stays responsive while it
// thinks, and the answer comes back to the window's thread.
#pragma once

#include <QObject>
#include <functional>
#include <thread>

#include "GameState.h"
#include "Hint.h"

class HintSearch final : public QObject {
    Q_OBJECT

public:
    explicit HintSearch(QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~HintSearch() override;

    // Searches a copy of `state`; a search still running is cancelled first.
    // `found` runs on this object's thread with the answer, unless the search
    // is cancelled before the answer arrives.
    void Start(const fizzlebead::GameState& state,
               std::function<void(const fizzlebead::Hint&)> found);

    // Stops the search; its answer, even one already on its way, is dropped.
    void Cancel();

    bool Running() const { return running_; }

private:
    std::jthread worker_;
    std::function<void(const fizzlebead::Hint&)> found_;
    unsigned search_ = 0; // the search whose answer is awaited
    bool running_ = false;
};
