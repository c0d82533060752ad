// Starts the real program and the minimal window in turn, several times, in a
// scratch directory holding a saved game, and prints the median time to the
// first painted frame and the median peak memory of each, with their ratio.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SavedGameCodec.h"

namespace {

long long MonotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

struct Run {
    double milliseconds;
    double megabytes;
};

// Runs the probe; its standard output carries the clock at its first frame.
bool RunProbe(const char* probe, Run& run) {
    int output[2];
    if (pipe(output) != 0)
        return false;
    const long long start = MonotonicMicros();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(probe, probe, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[64];
    ssize_t got;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return false;
    run.milliseconds = static_cast<double>(std::stoll(text) - start) / 1000.0;
    run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // A saved game, so that the program starts without a message box.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("fizzlebead-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    fizzlebead::SeededRandom random(7);
    const fizzlebead::SavedGameBytes bytes = fizzlebead::DefaultSavedGame(random);
    std::ofstream("Fizzlebe.svg", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    std::vector<double> gameTimes, gameMemory, gridTimes, gridMemory;
    for (int i = 0; i < repetitions + 1; ++i) {
        Run game{}, grid{};
        if (!RunProbe(PROBE_FIZZLEBEAD, game) || !RunProbe(PROBE_MINIMAL, grid)) {
            std::fprintf(stderr, "a probe failed to start or to paint\n");
            return 1;
        }
        if (i == 0)
            continue; // the first round only warms the file cache
        gameTimes.push_back(game.milliseconds);
        gameMemory.push_back(game.megabytes);
        gridTimes.push_back(grid.milliseconds);
        gridMemory.push_back(grid.megabytes);
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);

    const double gameTime = Median(gameTimes), gridTime = Median(gridTimes);
    const double gameRss = Median(gameMemory), gridRss = Median(gridMemory);
    std::printf("start-up to first frame, median of %d (platform %s)\n", repetitions,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-22s %12s %12s\n", "", "time (ms)", "peak (MiB)");
    std::printf("%-22s %12.1f %12.1f\n", "fizzlebead", gameTime, gameRss);
    std::printf("%-22s %12.1f %12.1f\n", "minimal Qt window", gridTime, gridRss);
    std::printf("%-22s %12.2f %12.2f\n", "ratio", gameTime / gridTime, gameRss / gridRss);
    return 0;
}
