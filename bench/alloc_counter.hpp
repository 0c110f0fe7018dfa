#pragma once
// Counts heap allocations, every malloc (operator new, Box2D's and SDL's own storage among them), while
// counting is on. Include this header in exactly one source file of a benchmark program: it defines
// that program's malloc family (tests/support/malloc_hook.hpp).
//
// With EVAC_ALLOC_BACKTRACE=1 in the environment, every counted allocation also prints its call stack
// to standard error (build with -g and read it with addr2line, or look at the function names).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "support/malloc_hook.hpp"

namespace alloc_counter {

inline std::atomic<long long> count{0};
inline std::atomic<bool> counting{false};
inline bool printStacks = false;
inline thread_local bool inside = false;  // the stack printer's own allocations are not counted

inline void Note() {
    if (!counting.load(std::memory_order_relaxed) || inside) return;
    count.fetch_add(1, std::memory_order_relaxed);
    if (!printStacks) return;
    inside = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    static const char kLine[] = "---- allocation\n";
    [[maybe_unused]] const auto written = write(2, kLine, sizeof kLine - 1);
    backtrace_symbols_fd(frames, n, 2);
    inside = false;
}

inline void Start() {
    malloc_hook::Install(Note);
    printStacks = std::getenv("EVAC_ALLOC_BACKTRACE") != nullptr;
    count.store(0);
    counting.store(true);
}
inline long long Stop() {
    counting.store(false);
    return count.load();
}

}  // namespace alloc_counter
