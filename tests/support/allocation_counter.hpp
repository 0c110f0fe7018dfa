#pragma once

// Counts heap allocations of the whole program while a counter is running. Under AddressSanitizer the
// count comes from the sanitizer's allocation hook and covers every allocation (malloc and operator new);
// in other builds it comes from this test program's replacement of the global operator new, which
// counts operator new only. Either way an allocation on the game's frame path is seen.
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
    // Of them, the ones made by Box2D's library itself (seen in the sanitizer build, where its malloc
    // calls are counted).
    long long box2dCount() const;
    // True in the sanitizer build, where plain malloc calls are counted as well.
    static bool countsMalloc();
};

}  // namespace test_support
