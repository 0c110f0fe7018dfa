/*
 * Checks the random generator for repeatable sequences and for the bounds of its integer, float
 * and circle results. Each generator has a fixed seed, so a run draws the same numbers every time
 * and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.hpp"

namespace {

TEST(Random, SameSeedSameSequence) {
    platform::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // The |= does not short-circuit, so c advances on each pass and stays level with a and b.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, KnownOutputForSeedOne) {
    // Pinned so that replays and recorded traces stay valid across changes.
    platform::Random r(1);
    const std::uint32_t first = r.NextU32();
    platform::Random again(1);
    EXPECT_EQ(again.NextU32(), first);
    EXPECT_EQ(first, 3380776849u);
}

struct IntCase {
    int min, max, low, high;  // results must lie in [low, high]
};

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

// The widest case has four possible values, so 2000 draws leave ample room to hit both ends. The
// set is sorted, which makes its first and last elements the extremes seen.
TEST_P(RandomIntRange, StaysInsideItsBoundsAndReachesBothEnds) {
    const auto p = GetParam();
    platform::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(p.min, p.max);
        ASSERT_GE(v, p.low);
        ASSERT_LE(v, p.high);
        seen.insert(v);
    }
    EXPECT_EQ(*seen.begin(), p.low);
    EXPECT_EQ(*seen.rbegin(), p.high);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRange,
                         ::testing::Values(IntCase{0, 3, 0, 2},    // upper bound excluded
                                           IntCase{3, 0, 1, 3},    // swapped: (second, first]
                                           IntCase{-2, 2, -2, 1},  // negatives
                                           IntCase{5, 5, 5, 5},    // empty range gives the bound
                                           IntCase{0, 1, 0, 0}));  // one value

TEST(Random, FloatRangeIncludesBothBoundsInEitherOrder) {
    platform::Random r(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(2.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, InsideUnitCircle) {
    platform::Random r(9);
    float maxLen = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto p = r.InsideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        maxLen = std::max(maxLen, p.magnitude());
    }
    // Guards against points bunched near the centre. With an even spread, 1 - 0.81 = 19% of them
    // lie beyond radius 0.9.
    EXPECT_GT(maxLen, 0.9f);
}

}  // namespace
