#include "support/allocation_counter.hpp"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define EVAC_COUNT_WITH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EVAC_COUNT_WITH_SANITIZER 1
#endif
#endif

#if defined(EVAC_COUNT_WITH_SANITIZER)
// From the sanitizer's allocator interface (its header is not installed everywhere).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace test_support {
namespace {

std::atomic<long long> counted{0};
std::atomic<long long> countedInBox2d{0};
std::atomic<bool> counting{false};
bool printStacks = false;
thread_local bool inside = false;  // the stack printer's own allocations are not counted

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
        if (dladdr(frames[i], &info) && info.dli_fname && std::strstr(info.dli_fname, "box2d")) {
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

#if defined(EVAC_COUNT_WITH_SANITIZER)
void MallocHook(const volatile void*, std::size_t) {
    Note();
}
void FreeHook(const volatile void*) {}

// The sanitizer takes a few hooks for the whole run; this one is installed once.
void InstallHook() {
    static const bool installed = [] {
        __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);
        return true;
    }();
    (void)installed;
}
#else
void InstallHook() {}
#endif

}  // namespace

AllocationCounter::AllocationCounter() {
    InstallHook();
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
#if defined(EVAC_COUNT_WITH_SANITIZER)
    return true;
#else
    return false;
#endif
}

}  // namespace test_support

#if !defined(EVAC_COUNT_WITH_SANITIZER)
// The test program's global allocation functions: malloc and free, counted. (The sanitizer build keeps
// the sanitizer's own, which check every delete against its new.)
namespace {
void* Allocate(std::size_t size) {
    test_support::Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    test_support::Note();
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#endif
