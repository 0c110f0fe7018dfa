#pragma once

// Counts heap allocations of the whole program while a counter is running: every malloc and operator
// new, the libraries' own included (support/malloc_hook.hpp; under AddressSanitizer through the
// sanitizer's allocation hook).
namespace test_support {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Counting stops and starts again (for parts a test leaves out).
    static void Pause();
    static void Resume();
    long long count() const;
    // Of them, the ones made by Box2D's code itself.
    long long box2dCount() const;
    // Plain malloc calls are counted as well (true in every build).
    static bool countsMalloc();
};

}  // namespace test_support
