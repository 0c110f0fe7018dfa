#include "support/allocation_counter.hpp"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "support/malloc_hook.hpp"

namespace test_support {
namespace {

std::atomic<long long> counted{0};
std::atomic<long long> countedInBox2d{0};
std::atomic<bool> counting{false};
bool printStacks = false;
thread_local bool inside = false;  // the stack printer's own allocations are not counted

// A frame of Box2D's code: in its shared library, or (built from source into the program, which then
// exports its symbols) a function of one of its classes or its free functions, all named b2...
bool InBox2d(const Dl_info& info) {
    if (info.dli_fname && std::strstr(info.dli_fname, "box2d")) return true;
    const char* name = info.dli_sname;
    if (!name || std::strncmp(name, "_Z", 2) != 0) return false;
    name += 2;
    if (*name == 'N') ++name;
    while (*name >= '0' && *name <= '9')
        ++name;
    return name[0] == 'b' && name[1] == '2';
}

// With EVAC_ALLOC_BACKTRACE=1 in the environment every counted allocation prints its call stack to
// standard error, to find what allocates.
void Note() {
    if (!counting.load(std::memory_order_relaxed) || inside) return;
    counted.fetch_add(1, std::memory_order_relaxed);
    inside = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    // Box2D's library keeps its own storage (broad-phase buffers, block chunks) that grows only when the
    // simulation passes an earlier peak; a test tells those apart by this count.
    for (int i = 1; i < n && i < 8; ++i) {
        Dl_info info;
        if (dladdr(frames[i], &info) && InBox2d(info)) {
            countedInBox2d.fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
    if (!printStacks) {
        inside = false;
        return;
    }
    static const char kLine[] = "---- allocation\n";
    [[maybe_unused]] const auto written = write(2, kLine, sizeof kLine - 1);
    backtrace_symbols_fd(frames, n, 2);
    inside = false;
}
}  // namespace

AllocationCounter::AllocationCounter() {
    malloc_hook::Install(Note);
    printStacks = std::getenv("EVAC_ALLOC_BACKTRACE") != nullptr;
    counted.store(0);
    countedInBox2d.store(0);
    counting.store(true);
}

AllocationCounter::~AllocationCounter() {
    counting.store(false);
}

void AllocationCounter::Pause() {
    counting.store(false);
}

void AllocationCounter::Resume() {
    counting.store(true);
}

long long AllocationCounter::count() const {
    return counted.load();
}

long long AllocationCounter::box2dCount() const {
    return countedInBox2d.load();
}

bool AllocationCounter::countsMalloc() {
    return true;
}

}  // namespace test_support
