#include "platform/core/ring_queue.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/allocation_counter.hpp"

namespace {

using platform::RingQueue;

std::vector<int> Contents(const RingQueue<int>& q) {
    std::vector<int> out;
    for (std::size_t i = 0; i < q.size(); ++i)
        out.push_back(q[i]);
    return out;
}

// First in, first out across the buffer's end and through its growth; both ends, removal by value.
TEST(RingQueue, KeepsOrderAcrossTheBuffersEndAndItsGrowth) {
    RingQueue<int> q;
    q.reserve(4);
    for (int i = 0; i < 3; ++i)
        q.push_back(i);
    q.pop_front();
    q.pop_front();
    for (int i = 3; i < 9; ++i)  // wraps round, then grows while wrapped
        q.push_back(i);
    EXPECT_EQ(Contents(q), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(q.front(), 2);
    EXPECT_EQ(q.back(), 8);
    q.push_front(1);
    q.erase(5);
    EXPECT_EQ(Contents(q), (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_TRUE(q.contains(7));
    EXPECT_FALSE(q.contains(5));
    q.clear();
    EXPECT_TRUE(q.empty());
}

// A queue whose contents travel along (taken at the front, given back at the back) within its largest
// size takes nothing from the heap.
TEST(RingQueue, TravellingWithinItsSizeAllocatesNothing) {
    RingQueue<int> q;
    q.reserve(64);
    for (int i = 0; i < 64; ++i)
        q.push_back(i);
    test_support::AllocationCounter counter;
    for (int i = 0; i < 10000; ++i) {
        const int oldest = q.front();
        q.pop_front();
        q.push_back(oldest);
    }
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(q.front(), 10000 % 64);
}

}  // namespace
