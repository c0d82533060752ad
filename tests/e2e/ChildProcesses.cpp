/*
 * Starts child processes, waits for them and ends them, with a table of process ids as the shared
 * state. StartChild installs the clean-up, forks and records the child, while the child's side
 * sets itself up and becomes the new program. Waiting goes through WaitForChild, which reaps an
 * ended child and frees its slot, so the clean-up does not signal an id that is no longer ours.
 */
#include "ChildProcesses.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fizzlebead::e2e {

namespace {

// A fixed table, so that the signal handler can walk it safely.
constexpr std::size_t MaxChildren = 64;
// Zero marks a free slot. Atomic slots need no lock, which a signal handler could not take without
// risking a deadlock.
std::array<std::atomic<pid_t>, MaxChildren> children{};

void Remember(pid_t pid) {
    for (auto& slot : children) {
        // A failed exchange overwrites this variable with the slot's content, so it must be zero
        // again for each slot.
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid))
            return;
    }
    ::kill(pid, SIGKILL);
    throw std::runtime_error("too many child processes");
}

void Forget(pid_t pid) {
    for (auto& slot : children) {
        pid_t expected = pid;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

// Only sends the signal and does not wait, as it runs inside a signal handler. The test for a
// positive id matters: kill with 0 would hit the program's own process group.
void KillRemembered() {
    for (auto& slot : children) {
        const pid_t pid = slot.load();
        if (pid > 0)
            ::kill(pid, SIGKILL);
    }
}

void OnEndingSignal(int signal) {
    KillRemembered();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Installed once, before the first child starts.
void InstallCleanUp() {
    static const bool installed = [] {
        std::atexit([] { KillAllChildren(); });
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            ::signal(signal, OnEndingSignal);
        return true;
    }();
    (void)installed;
}

// Failures leave through _exit, not exit: the fork inherited the atexit clean-up, which would kill
// the other children from here.
[[noreturn]] void RunChild(const std::vector<std::string>& argv, const ChildOptions& options,
                           pid_t parent) {
    // Die with the test program, even when it is killed outright.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, its death signal would never come; a changed
    // parent id reveals that.
    if (::getppid() != parent)
        ::_exit(127);
    ::setpgid(0, 0);
    // A pipe end left open in an unrelated child would keep a reader from ever seeing the end of
    // the pipe.
    for (int fd = 3; fd < 1024; ++fd) {
        bool keep = false;
        for (int inherited : options.inheritedDescriptors)
            keep = keep || inherited == fd;
        if (!keep)
            ::close(fd);
    }
    const char* output = options.outputFile.empty() ? "/dev/null" : options.outputFile.c_str();
    // Opened before the change of directory, so a relative name counts from the test's own
    // directory. Appending keeps what is already in the file.
    const int out = ::open(output, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::close(out);
    }
    const int in = ::open("/dev/null", O_RDONLY);
    if (in >= 0)
        ::dup2(in, STDIN_FILENO);
    // A relative argv[0] is looked up after this, in the new directory.
    if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
        ::_exit(126);
    for (const std::string& variable : options.environment)
        ::putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

} // namespace

pid_t StartChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    InstallCleanUp();
    // Taken before the fork, so that the child can compare it with its actual parent.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        RunChild(argv, options, parent);
    Remember(pid);
    return pid;
}

std::optional<int> WaitForChild(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // With ECHILD there is nothing left to reap and the status stays 0; the real status goes
        // only to the call that reaps the child.
        if (done == pid || (done < 0 && errno == ECHILD)) {
            Forget(pid);
            return status;
        }
        // Checked after the look at the child, so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ChildRunning(pid_t pid) {
    return !WaitForChild(pid, std::chrono::milliseconds(0)).has_value();
}

// Asking first avoids signalling an id already reaped and perhaps reused. A child that outlasts
// the signal by 10 seconds gets SIGKILL.
void KillChild(pid_t pid, int signal) {
    if (!ChildRunning(pid))
        return;
    ::kill(pid, signal);
    if (!WaitForChild(pid, std::chrono::seconds(10))) {
        ::kill(pid, SIGKILL);
        WaitForChild(pid, std::chrono::seconds(10));
    }
}

std::string ReadLine(int fd, std::chrono::milliseconds timeout, const std::string& who) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error(who + " did not answer in time");
        pollfd entry{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            throw std::runtime_error(who + " ended before answering");
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // Whatever arrived after the first newline is dropped, so a second call cannot return it.
    return text.substr(0, text.find('\n'));
}

void KillAllChildren() {
    for (auto& slot : children) {
        const pid_t pid = slot.load();
        // Unlike the signal handler's version, this waits for each child, and the wait frees its
        // slot.
        if (pid > 0)
            KillChild(pid, SIGKILL);
    }
}

} // namespace fizzlebead::e2e
