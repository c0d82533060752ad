#include "Orca.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

#include "ChildProcesses.h"

namespace fizzlebead::e2e {

namespace {

using namespace std::chrono_literals;

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

std::string SpokenText(const std::string& logLine) {
    static const std::string marker = "SPEECH OUTPUT: '";
    const size_t start = logLine.find(marker);
    if (start == std::string::npos)
        return {};
    const size_t from = start + marker.size();
    const size_t end = logLine.rfind('\'');
    return end == std::string::npos || end < from ? std::string() : logLine.substr(from, end - from);
}

std::unique_ptr<Orca> Orca::Start(const std::string& display, const std::string& busAddress,
                                  const std::string& home) {
    std::unique_ptr<Orca> orca(new Orca);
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
              "LogDir \"" + home + "/speech-dispatcher\"\n"
              "Timeout 5\n");

    // The switch a desktop turns on, in the session's own settings.
    const pid_t gsettings =
        StartChild({GSETTINGS_PROGRAM, "set", "org.gnome.desktop.a11y.applications",
                    "screen-reader-enabled", "true"},
                   ChildOptions{home, session, home + "/gsettings.log", {}});
    const std::optional<int> status = WaitForChild(gsettings, 30s);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        throw std::runtime_error("gsettings could not switch the screen reader on");

    orca->windowManager_ =
        StartChild({OPENBOX_PROGRAM}, ChildOptions{home, session, home + "/openbox.log", {}});
    orca->log_ = home + "/orca-debug.log";
    orca->orca_ = StartChild({ORCA_PROGRAM, "--debug-file", orca->log_},
                             ChildOptions{home, session, home + "/orca.log", {}});
    const std::vector<std::string> heard = orca->HearUntil("Screen reader on", 60s);
    if (heard.empty() || heard.back().find("Screen reader on") == std::string::npos)
        throw std::runtime_error("Orca did not start; its log is " + orca->log_);
    return orca;
}

Orca::~Orca() {
    if (orca_)
        KillChild(orca_, SIGTERM);
    if (windowManager_)
        KillChild(windowManager_, SIGTERM);
}

std::vector<std::string> Orca::Spoken() {
    std::vector<std::string> lines;
    std::ifstream log(log_);
    if (!log)
        return lines;
    log.seekg(read_);
    std::string line;
    std::streamoff at = read_;
    while (std::getline(log, line)) {
        // A line still being written is read again next time.
        if (log.eof())
            break;
        at = log.tellg();
        const std::string text = SpokenText(line);
        if (!text.empty())
            lines.push_back(text);
    }
    read_ = at;
    return lines;
}

std::vector<std::string> Orca::HearUntil(const std::string& part,
                                         std::chrono::milliseconds timeout) {
    std::vector<std::string> heard;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const std::string& line : Spoken()) {
            heard.push_back(line);
            if (line.find(part) != std::string::npos)
                return heard;
        }
        std::this_thread::sleep_for(50ms);
    }
    return heard;
}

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
