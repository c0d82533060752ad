// The real screen reader for the end-to-end tests: Orca speaking through
// speech-dispatcher and espeak-ng to ALSA's null device, with its debug log,
// from which the test reads every line it spoke.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace fizzlebead::e2e {

class Orca {
public:
    // Switches the screen reader on in the settings of the private session
    // (home `home`, bus at `busAddress`), starts openbox and Orca on the X
    // display given, and waits until Orca has said that it is on.
    static std::unique_ptr<Orca> Start(const std::string& display, const std::string& busAddress,
                                       const std::string& home);
    ~Orca();
    Orca(const Orca&) = delete;
    Orca& operator=(const Orca&) = delete;

    // Every line Orca spoke since the last call, in order.
    std::vector<std::string> Spoken();
    // Forgets what was spoken so far.
    void Forget() { Spoken(); }
    // Waits until what Orca said, heard as one text (AsHeard), contains
    // `part`; everything spoken meanwhile, the line that completed it last,
    // or all of it when the time ran out.
    std::vector<std::string>
    HearUntil(const std::string& part,
              std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Waits until Orca has said nothing for `quiet`; what it said meanwhile.
    std::vector<std::string>
    HearUntilQuiet(std::chrono::milliseconds quiet,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));

    const std::string& logPath() const { return log_; }

private:
    Orca() = default;

    // Copies Orca's log from the terminal it writes to into log_.
    void CopyLog();
    // The spoken lines written to the log since the last read.
    std::vector<std::string> Read();

    pid_t windowManager_ = 0;
    pid_t orca_ = 0;
    // Orca writes its log to a pseudo-terminal, so that each line is written
    // at once rather than when a buffer fills.
    int terminal_ = -1;
    int terminalSide_ = -1;
    std::thread copier_;
    std::atomic<bool> stop_{false};
    std::string log_;
    std::streamoff read_ = 0;
    std::deque<std::string> pending_;
};

// The text of a line of Orca's debug log that reports speech
// ("SPEECH OUTPUT: 'Blue.'{...}" gives "Blue.", as does Orca 48's
// "12:00:00.000000 - SPEECH OUTPUT: 'Blue.' {...}"); empty for any other
// line.
std::string SpokenText(const std::string& logLine);

// The spoken texts of the whole entries at the start of a piece of Orca's
// debug log, an entry of Orca 48 spread over several lines included (a text
// that holds a line break); `used` is set to where the first entry not yet
// whole begins.
std::vector<std::string> SpokenTexts(const std::string& log, size_t& used);

// What was said as one text, as a listener hears it: the lines in order, key
// echoes left out, each line's closing full stop too. Orca 48 closes every
// utterance with one, and says a menu item's name and its shortcut apart
// ("New Game." "Ctrl+N."), which Orca 43 says as one ("New Game Ctrl+N").
std::string AsHeard(const std::vector<std::string>& lines);

// Whether a spoken line is Orca's echo of a key that it does not keep for
// itself: "space " in Orca 43, "space" or "down" in Orca 48, which says key
// names in lower case.
bool IsKeyEcho(const std::string& spoken);

} // namespace fizzlebead::e2e
