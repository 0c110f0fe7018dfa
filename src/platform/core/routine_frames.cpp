// Storage of routine frames: blocks in steps of kStep bytes, each freed block kept on the list of its
// size for the next routine of that size. The game runs its routines on one thread.
#include <array>
#include <new>

#include "platform/core/routine.hpp"

namespace platform {

namespace {
constexpr std::size_t kStep = 64;       // bytes
constexpr std::size_t kLargest = 4096;  // larger frames go to the heap each time
constexpr std::size_t kLists = kLargest / kStep;
// A dry list is refilled with this many blocks at once: routines of one kind come in crowds (every dead
// zombie blinks), so a new peak costs one refill early in a level instead of a block now and then.
constexpr int kRefill = 16;

struct FreeBlock {
    FreeBlock* next;
};

// Process-wide, as the heap is: the blocks hold no state of any world.
std::array<FreeBlock*, kLists>& FreeLists() {
    static std::array<FreeBlock*, kLists> lists{};
    return lists;
}

long long& Made() {
    static long long made = 0;
    return made;
}

std::size_t ListOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > kLargest) {
        ++Made();
        return ::operator new(size);
    }
    FreeBlock*& head = FreeLists()[ListOf(size)];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    const std::size_t bytes = (ListOf(size) + 1) * kStep;
    for (int i = 1; i < kRefill; ++i)
        head = new (::operator new(bytes)) FreeBlock{head};
    Made() += kRefill;
    return ::operator new(bytes);
}

long long Routine::promise_type::BlocksMade() {
    return Made();
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    FreeBlock*& head = FreeLists()[ListOf(size)];
    head = new (frame) FreeBlock{head};
}

}  // namespace platform
