/*
 * Runs the Orca screen reader in a session of its own and turns its debug log into the list of
 * texts it spoke. Orca writes the log to a pseudo-terminal, a copier thread appends what arrives
 * there to a file, and Read parses what is new in that file through SpokenTexts and SpokenText.
 * HearUntil keeps lines beyond its match in pending_, and Spoken hands those out before newer
 * ones, so each line is given out once and in order. Start must set up the terminal, the log file
 * and the copier before Orca itself runs, and the destructor takes them down in a fixed order.
 */
#include "Orca.h"

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "ChildProcesses.h"

namespace fizzlebead::e2e {

namespace {

using namespace std::chrono_literals;

// The missing directories are made first, since opening a stream creates the file but not the path
// to it.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// Returns an empty string for a line that is no speech output, for an empty text and for a text
// whose closing quote is not there yet.
std::string SpokenText(const std::string& logLine) {
    // Orca 43: SPEECH OUTPUT: 'text'{voice} or SPEECH OUTPUT: 'text' voice=name{voice}
    // Orca 48: 12:34:56.789012 - SPEECH OUTPUT: 'text' {'family': {...}, ...}
    // The text ends at the first quote that the voice or the line's end
    // follows; the voice's own quotes come after it.
    static const std::string marker = "SPEECH OUTPUT: '";
    const size_t start = logLine.find(marker);
    if (start == std::string::npos)
        return {};
    const size_t from = start + marker.size();
    // Quotes inside the text are passed over: in 'don't stop' {...} the first candidate is
    // followed by "t", so the search goes on to the one before " {" and yields "don't stop".
    for (size_t end = logLine.find('\'', from); end != std::string::npos;
         end = logLine.find('\'', end + 1)) {
        const std::string_view after = std::string_view(logLine).substr(end + 1);
        if (after.empty() || after.starts_with('{') || after.starts_with(" {") ||
            after.starts_with(" voice="))
            return logLine.substr(from, end - from);
    }
    return {};
}

// Sets `used` to the number of characters dealt with; the caller must begin its next read right
// there, or texts are lost or heard twice.
std::vector<std::string> SpokenTexts(const std::string& log, size_t& used) {
    // Orca 48 writes a text that holds a line break on several lines, each
    // further one indented by 18 spaces.
    static const std::string continuation(18, ' ');
    std::vector<std::string> texts;
    std::string entry;
    size_t entryStart = 0;
    auto finish = [&] {
        std::string text = SpokenText(entry);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        if (!text.empty())
            texts.push_back(text);
        entry.clear();
    };
    used = 0;
    // Whole lines only: a line still being written is read again next time.
    for (size_t end = log.find('\n'); end != std::string::npos; end = log.find('\n', used)) {
        const std::string_view line = std::string_view(log).substr(used, end - used);
        // A continuation needs an open entry. Only the 18 spaces are cut off, so further spaces
        // stay part of the text.
        if (!entry.empty() && line.starts_with(continuation)) {
            entry += '\n';
            entry += line.substr(continuation.size());
        } else {
            finish();
            entry = line;
            // Remembered so that `used` can be set back to it: if the log ends after the first
            // line of a two-line text, the whole entry is left for the next read rather than cut
            // in half.
            entryStart = used;
        }
        used = end + 1;
    }
    // The last entry is taken once its text is closed; until then it is
    // read again, with whatever follows it, next time.
    if (SpokenText(entry).empty() && entry.find("SPEECH OUTPUT: '") != std::string::npos)
        used = entryStart;
    else
        finish();
    return texts;
}

// Joins the lines into one running text, so that a phrase can be found even when Orca spoke it in
// pieces. Empty lines and key echoes drop out, and so does a single full stop at a line's end, but
// not an ellipsis: "Screen reader on.", "up", "Wait..." becomes "Screen reader on Wait...".
std::string AsHeard(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty() || IsKeyEcho(line))
            continue;
        const bool fullStop = line.ends_with('.') && !line.ends_with("..");
        if (!text.empty())
            text += ' ';
        text.append(line, 0, line.size() - (fullStop ? 1 : 0));
    }
    return text;
}

// The match is exact and minds the case: "up" and "z" are echoes, "Up", "Z" and "7" are not. A
// text that ends in a space counts as an echo whatever its words.
bool IsKeyEcho(const std::string& spoken) {
    if (!spoken.empty() && spoken.back() == ' ')
        return true;
    // The keys the tests press, and the ones pressed with them.
    static const std::set<std::string> keys = {
        "up",    "down",         "left",          "right",    "home",     "end",
        "space", "tab",          "return",        "escape",   "enter",    "control",
        "alt",   "left control", "right control", "left alt", "right alt"};
    return keys.contains(spoken) ||
           (spoken.size() == 1 && std::islower(static_cast<unsigned char>(spoken[0])));
}

// Returns once Orca has said that it is on, and throws if a step fails. The object already owns
// what was started by then, so its destructor cleans up after a throw.
std::unique_ptr<Orca> Orca::Start(const std::string& display, const std::string& busAddress,
                                  const std::string& home) {
    std::unique_ptr<Orca> orca(new Orca);
    // The directories all lie under `home`, which keeps the user's own settings out of the run.
    // The C locale keeps messages untranslated, and the search for "Screen reader on" below relies
    // on that.
    const std::vector<std::string> session = {
        "DISPLAY=" + display,
        "DBUS_SESSION_BUS_ADDRESS=" + busAddress,
        "HOME=" + home,
        "XDG_RUNTIME_DIR=" + home,
        "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_CACHE_HOME=" + home + "/.cache",
        "LANG=C.UTF-8",
        "LC_ALL=C.UTF-8",
    };
    // Speech goes to ALSA's null device: nothing is heard, everything is
    // spoken as for a player.
    WriteFile(home + "/.config/speech-dispatcher/speechd.conf",
              "AudioOutputMethod \"alsa\"\n"
              "AudioALSADevice \"null\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n"
              "LogDir \"" +
                  home +
                  "/speech-dispatcher\"\n"
                  "Timeout 5\n");

    // The switch a desktop turns on, in the session's own settings.
    const pid_t gsettings =
        StartChild({GSETTINGS_PROGRAM, "set", "org.gnome.desktop.a11y.applications",
                    "screen-reader-enabled", "true"},
                   ChildOptions{home, session, home + "/gsettings.log", {}});
    // The setting has to be in place before Orca starts, so this waits for the tool to end. No
    // status, death by a signal and a non-zero exit code all count as failure.
    const std::optional<int> status = WaitForChild(gsettings, 30s);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        throw std::runtime_error("gsettings could not switch the screen reader on");

    orca->windowManager_ =
        StartChild({OPENBOX_PROGRAM}, ChildOptions{home, session, home + "/openbox.log", {}});
    orca->log_ = home + "/orca-debug.log";
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    orca->terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The other side cannot be opened until it has been granted and unlocked.
    if (orca->terminal_ < 0 || ::grantpt(orca->terminal_) != 0 || ::unlockpt(orca->terminal_) != 0)
        throw std::runtime_error("no pseudo-terminal for Orca's log");
    // This process opens the other side too and holds it until the destructor: on Linux a read
    // from terminal_ fails once nobody has that side open, and CopyLog would end for good.
    const std::string side = ::ptsname(orca->terminal_);
    // Raw: the lines arrive as written, and nothing is echoed back.
    orca->terminalSide_ = ::open(side.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (orca->terminalSide_ < 0 || ::tcgetattr(orca->terminalSide_, &raw) != 0)
        throw std::runtime_error("cannot open " + side);
    ::cfmakeraw(&raw);
    ::tcsetattr(orca->terminalSide_, TCSANOW, &raw);
    // Creates the log empty, or empties one left by an earlier run, whose lines would otherwise be
    // read as new. This must come before the copier opens it for appending.
    std::ofstream(orca->log_).flush();
    // The copier runs before Orca does, because a terminal's buffer is small and a writer blocks
    // when nobody empties it. The plain pointer stays valid since the destructor joins the thread.
    orca->copier_ = std::thread([o = orca.get()] { o->CopyLog(); });
    orca->orca_ = StartChild({ORCA_PROGRAM, "--debug-file", side},
                             ChildOptions{home, session, home + "/orca.log", {}});
    // HearUntil also returns what it heard when the time runs out, so the last line has to be
    // checked for the phrase.
    const std::vector<std::string> heard = orca->HearUntil("Screen reader on", 60s);
    if (heard.empty() || heard.back().find("Screen reader on") == std::string::npos)
        throw std::runtime_error("Orca did not start; its log is " + orca->log_);
    return orca;
}

// The children end first, while the copier still empties the terminal. The thread must be joined
// before the descriptors are closed, as it polls and reads one of them.
Orca::~Orca() {
    if (orca_)
        KillChild(orca_, SIGTERM);
    if (windowManager_)
        KillChild(windowManager_, SIGTERM);
    stop_ = true;
    if (copier_.joinable())
        copier_.join();
    if (terminalSide_ >= 0)
        ::close(terminalSide_);
    if (terminal_ >= 0)
        ::close(terminal_);
}

// Runs on the copier thread until stop_ is set or a read fails.
void Orca::CopyLog() {
    std::ofstream log(log_, std::ios::app);
    char buffer[4096];
    while (!stop_) {
        pollfd ready{terminal_, POLLIN, 0};
        // Waits 100 ms at most, so that stop_ is looked at again even when Orca is silent; a plain
        // read could block for ever and hang the join.
        if (::poll(&ready, 1, 100) <= 0 || !(ready.revents & POLLIN))
            continue;
        const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        log.write(buffer, got);
        // Read opens the file separately and sees only what has left this stream's buffer. A chunk
        // may end in the middle of a line, which SpokenTexts allows for.
        log.flush();
    }
}

// Takes everything not yet handed out, without waiting. The pending lines were read earlier, so
// they go first.
std::vector<std::string> Orca::Spoken() {
    std::vector<std::string> lines(pending_.begin(), pending_.end());
    pending_.clear();
    for (const std::string& line : Read())
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Orca::Read() {
    std::ifstream log(log_, std::ios::binary);
    if (!log)
        return {};
    log.seekg(read_);
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    size_t used = 0;
    std::vector<std::string> lines = SpokenTexts(text, used);
    // Moves on by what was parsed, not by what was read: with 120 new bytes of which the last 20
    // are an unfinished line, read_ advances by 100 at most.
    read_ += static_cast<std::streamoff>(used);
    return lines;
}

// Returns all lines heard up to the one that completes `part`, key echoes included. A timeout
// gives the lines heard so far with no sign of failure, so the caller has to look for the phrase
// itself.
std::vector<std::string> Orca::HearUntil(const std::string& part,
                                         std::chrono::milliseconds timeout) {
    std::vector<std::string> heard;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Lines after the one sought are kept for the next call.
        while (!pending_.empty()) {
            heard.push_back(pending_.front());
            pending_.pop_front();
            // The whole of what was heard in this call is searched, not just the new line, so
            // "Screen" followed by "reader on" matches "Screen reader on".
            if (AsHeard(heard).find(part) != std::string::npos)
                return heard;
        }
        // Checked after the pending lines are gone through, so those fetched in the last round
        // still count, and a timeout of zero still searches what is pending.
        if (std::chrono::steady_clock::now() >= deadline)
            return heard;
        for (const std::string& line : Read())
            pending_.push_back(line);
        std::this_thread::sleep_for(50ms);
    }
}

// Collects lines until none has come for `quiet`, counted from the last one or, if there was none,
// from the call. With 500 ms of quiet and a last line at 300 ms it returns at about 800 ms, unless
// `timeout` comes first.
std::vector<std::string> Orca::HearUntilQuiet(std::chrono::milliseconds quiet,
                                              std::chrono::milliseconds timeout) {
    std::vector<std::string> heard;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<std::string> lines = Spoken();
        if (!lines.empty())
            last = std::chrono::steady_clock::now();
        heard.insert(heard.end(), lines.begin(), lines.end());
        if (std::chrono::steady_clock::now() - last >= quiet)
            break;
        std::this_thread::sleep_for(50ms);
    }
    return heard;
}

} // namespace fizzlebead::e2e
