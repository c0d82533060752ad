// Processes started by the end-to-end tests. Every child dies with the test
// program: it is killed when the program exits, when it is asked to end by a
// signal, and by the kernel when the program itself is killed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace fizzlebead::e2e {

struct ChildOptions {
    std::string workingDirectory;          // empty: the test's own
    std::vector<std::string> environment;  // NAME=value, added to the test's own
    std::string outputFile;                // stdout and stderr go here; empty: /dev/null
    std::vector<int> inheritedDescriptors; // kept open in the child
};

// Starts the program (argv[0] is its path) and records it for clean-up.
pid_t StartChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Waits for the child to end; its wait status, or nothing when it is still
// running after the timeout.
std::optional<int> WaitForChild(pid_t pid, std::chrono::milliseconds timeout);

// True while the child has not ended (it is reaped once it has).
bool ChildRunning(pid_t pid);

// Sends the signal and waits for the child to end.
void KillChild(pid_t pid, int signal);

// Reads the first line a child writes to the pipe `fd` (an X display number,
// a bus address), without its end; throws when `who` ends or stays silent.
std::string ReadLine(int fd, std::chrono::milliseconds timeout, const std::string& who);

// Kills every child still running.
void KillAllChildren();

} // namespace fizzlebead::e2e
