// What a start-up probe prints on its standard output: one line per step it
// has finished, "label<TAB>clock<TAB>rss", the clock being the system-wide
// monotonic clock in microseconds and rss the resident memory in KiB at that
// moment. The last line is the first painted frame.
#pragma once

#include <cstdio>
#include <ctime>
#include <unistd.h>

inline long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

inline void ReportStep(const char* label) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s\t%lld\t%ld\n", label,
                static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000, ResidentKiB());
    std::fflush(stdout);
}

inline void ReportFirstFrame() {
    ReportStep("first frame");
}
