// What a start-up probe prints once its first frame is painted: the
// system-wide monotonic clock in microseconds.
#pragma once

#include <cstdio>
#include <ctime>

inline void ReportFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    std::fflush(stdout);
}
