#pragma once
// The two clocks a figure is read by: the wall clock (what a player waits) and CPU time (what the
// program itself spent, less sensitive to other work on a shared machine). Every speed figure names its
// clock.
#include <time.h>

namespace bench {

inline double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
inline double WallSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}
inline double ThreadCpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace bench
