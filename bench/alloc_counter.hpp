#pragma once
// Counts heap allocations made through operator new while counting is on. Include this header in
// exactly one source file of a benchmark program: it replaces the global operator new and delete of
// that program (they forward to malloc and free).
//
// With EVAC_ALLOC_BACKTRACE=1 in the environment, every counted allocation also prints its call stack
// to standard error (build with -g and read it with addr2line, or look at the function names).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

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
    printStacks = std::getenv("EVAC_ALLOC_BACKTRACE") != nullptr;
    count.store(0);
    counting.store(true);
}
inline long long Stop() {
    counting.store(false);
    return count.load();
}

inline void* Allocate(std::size_t size) {
    Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note();
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace alloc_counter

void* operator new(std::size_t size) {
    return alloc_counter::Allocate(size);
}
void* operator new[](std::size_t size) {
    return alloc_counter::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloc_counter::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloc_counter::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return alloc_counter::AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return alloc_counter::AllocateAligned(size, align);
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
