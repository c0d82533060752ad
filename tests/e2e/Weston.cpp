/*
 * Starts weston inside the X server, finds its output window and tells clients how to connect.
 * Start gives back an object only once the window is shown, the socket exists and the process
 * still runs; otherwise it returns null, and the destructor clears up whatever had been started.
 * The private runtime directory ties the parts together: it holds the socket and the log, and
 * ClientEnvironment passes it on.
 */
#include "Weston.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/stat.h>

#include "ChildProcesses.h"
#include "GameRun.h"

namespace fizzlebead::e2e {

namespace {

// The name can be fixed because each instance has its own runtime directory.
constexpr const char* Socket = "fizzlebead-wayland";

} // namespace

std::unique_ptr<Weston> Weston::Start(XServer& server, int width, int height) {
#ifdef WESTON_PROGRAM
    std::unique_ptr<Weston> weston(new Weston);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fizzlebead-weston-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return nullptr;
    // mkdtemp has put the real name into pattern. It is stored at once so that every later return
    // removes the directory.
    weston->runtimeDirectory_ = pattern;
    ::chmod(pattern.c_str(), 0700);
    const std::string title = "Weston Compositor - screen0";
    weston->weston_ =
        StartChild({WESTON_PROGRAM, "--backend=x11-backend.so", "--shell=desktop-shell.so",
                    "--socket=" + std::string(Socket), "--width=" + std::to_string(width),
                    "--height=" + std::to_string(height), "--idle-time=0", "--no-config"},
                   ChildOptions{{},
                                {"DISPLAY=" + server.displayName(), "XDG_RUNTIME_DIR=" + pattern},
                                pattern + "/weston.log",
                                {}});
    // A weston that dies also ends the wait, which saves the 30 seconds; the check below tells
    // that case from success.
    const bool up = WaitUntil(
        [&] {
            const auto window = server.ShownWindow(title);
            weston->output_ = window.value_or(0);
            return (window && std::filesystem::exists(pattern + "/" + Socket)) ||
                   !ChildRunning(weston->weston_);
        },
        30s);
    if (!up || !weston->output_ || !ChildRunning(weston->weston_)) {
        // The log must be printed before returning, since the destructor deletes it with the
        // directory.
        std::ifstream log(pattern + "/weston.log");
        std::cerr << "weston did not come up (window " << weston->output_ << ", socket "
                  << std::filesystem::exists(pattern + "/" + Socket) << ", running "
                  << ChildRunning(weston->weston_) << "):\n"
                  << log.rdbuf() << "\n";
        return nullptr;
    }
    return weston;
#else
    (void)server;
    (void)width;
    (void)height;
    return nullptr;
#endif
}

Weston::~Weston() {
    if (weston_)
        KillChild(weston_, SIGTERM);
    if (!runtimeDirectory_.empty())
        std::filesystem::remove_all(runtimeDirectory_);
}

std::vector<std::string> Weston::ClientEnvironment() const {
    // A bare WAYLAND_DISPLAY name is looked up in XDG_RUNTIME_DIR, so clients need both.
    return {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + std::string(Socket),
            "XDG_RUNTIME_DIR=" + runtimeDirectory_};
}

} // namespace fizzlebead::e2e
