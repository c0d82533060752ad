// Starts the real program and the minimal window in turn, several times, in a
// scratch directory holding a saved game, and prints the median time to the
// first painted frame and the median peak memory of each, with their ratio.
// Then it prices the parts: the minimal window with Qt Multimedia linked in,
// with a line of text, and with the text under a menu bar; and the real
// start-up step by step (median time of each step and resident memory once it
// is done).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SavedGameCodec.h"
#include "SavedGameName.h"

namespace {

long long MonotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

struct Step {
    std::string label;
    double endMs = 0;    // since the probe was started
    double lengthMs = 0; // since the step before, or the start
    double residentMiB = 0;
};

struct Run {
    std::vector<Step> steps;
    double peakMiB = 0;
    double milliseconds() const { return steps.back().endMs; }
};

// The probe's lines "label<TAB>clock<TAB>rss" as steps timed from `start`.
std::vector<Step> ParseSteps(const std::string& text, long long start) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string line;
    double previous = 0;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        const size_t tab2 = line.find('\t', tab + 1);
        if (tab == std::string::npos || tab2 == std::string::npos)
            return {};
        Step step;
        step.label = line.substr(0, tab);
        step.endMs = static_cast<double>(std::stoll(line.substr(tab + 1)) - start) / 1000.0;
        step.lengthMs = step.endMs - previous;
        step.residentMiB = std::stod(line.substr(tab2 + 1)) / 1024.0;
        previous = step.endMs;
        steps.push_back(step);
    }
    return steps;
}

// Runs the probe; its standard output carries the steps, the last being the
// first frame. `quiet` sends the probe's own notices to /dev/null.
bool RunProbe(const char* probe, bool quiet, Run& run) {
    int output[2];
    if (pipe(output) != 0)
        return false;
    const long long start = MonotonicMicros();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        }
        execl(probe, probe, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    ssize_t got;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.steps = ParseSteps(text, start);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return !run.steps.empty() && run.steps.back().label == "first frame";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Probe {
    const char* name;
    const char* path;
    std::vector<Run> runs;

    double MedianTime() const {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(run.milliseconds());
        return Median(values);
    }
    double MedianPeak() const {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(run.peakMiB);
        return Median(values);
    }
};

// Median length and resident memory of each step over the runs.
void PrintSteps(const Probe& probe) {
    std::printf("\n%s, step by step (median ms of the step, resident MiB after it)\n", probe.name);
    std::printf("%-34s %10s %10s %12s\n", "step", "ms", "ends at", "rss (MiB)");
    const Run& first = probe.runs.front();
    for (size_t i = 0; i < first.steps.size(); ++i) {
        std::vector<double> lengths, ends, resident;
        for (const Run& run : probe.runs) {
            if (run.steps.size() != first.steps.size() ||
                run.steps[i].label != first.steps[i].label)
                continue;
            lengths.push_back(run.steps[i].lengthMs);
            ends.push_back(run.steps[i].endMs);
            resident.push_back(run.steps[i].residentMiB);
        }
        const std::string label =
            i == 0 ? first.steps[i].label + " (exec, linking)" : first.steps[i].label;
        std::printf("%-34s %10.1f %10.1f %12.1f\n", label.c_str(), Median(lengths), Median(ends),
                    Median(resident));
    }
    std::printf("%-34s %10s %10s %12.1f\n", "peak", "", "", probe.MedianPeak());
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
    std::ofstream(fizzlebead::SavedGameFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    Probe probes[] = {
        {"fizzlebead", PROBE_FIZZLEBEAD, {}},
        {"minimal Qt window", PROBE_MINIMAL, {}},
        {"minimal + Qt Multimedia", PROBE_MINIMAL_MULTIMEDIA, {}},
        {"minimal + a line of text", PROBE_MINIMAL_TEXT, {}},
        {"minimal + text + menu bar", PROBE_MINIMAL_MENUS, {}},
        {"fizzlebead", PROBE_STEPS, {}},
        {"fizzlebead, shared work first", PROBE_PARTS, {}},
    };
    int status = 0;
    // The probes take turns, so that a busy moment of the machine falls on
    // all of them alike; the first round only warms the file cache.
    for (int i = 0; i < repetitions + 1 && status == 0; ++i) {
        for (Probe& probe : probes) {
            Run run;
            if (!RunProbe(probe.path, i > 0, run)) {
                std::fprintf(stderr, "%s failed to start or to paint\n", probe.path);
                status = 1;
                break;
            }
            if (i > 0)
                probe.runs.push_back(run);
        }
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    if (status != 0)
        return status;

    const Probe& game = probes[0];
    const Probe& grid = probes[1];
    const Probe& text = probes[3];
    const Probe& menus = probes[4];
    auto printRow = [](const char* name, double milliseconds, double megabytes) {
        std::printf("%-26s %12.1f %12.1f\n", name, milliseconds, megabytes);
    };
    auto printRatio = [](const char* name, const Probe& probe, const Probe& base) {
        std::printf("%-26s %12.2f %12.2f\n", name, probe.MedianTime() / base.MedianTime(),
                    probe.MedianPeak() / base.MedianPeak());
    };
    std::printf("start-up to first frame, median of %d (platform %s)\n", repetitions,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-26s %12s %12s\n", "", "time (ms)", "peak (MiB)");
    printRow(game.name, game.MedianTime(), game.MedianPeak());
    printRow(grid.name, grid.MedianTime(), grid.MedianPeak());
    printRatio("ratio", game, grid);

    std::printf("\nwhat parts cost: the minimal window with additions\n");
    for (const Probe* probe : {&probes[2], &probes[3], &probes[4]})
        printRow(probe->name, probe->MedianTime(), probe->MedianPeak());
    printRatio("fizzlebead to text window", game, text);
    printRatio("fizzlebead to menu window", game, menus);

    PrintSteps(probes[5]);
    PrintSteps(probes[6]);
    PrintSteps(grid);
    return 0;
}
