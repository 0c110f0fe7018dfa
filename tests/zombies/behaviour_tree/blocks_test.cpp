/*
 * Tests the nodes that run a block of children under a condition or a count: If, While and Repeat.
 * Each tick of such a node ticks at most one child here, and the node answers Continue until its
 * block is done. If asks its predicate once per run of the block, While asks before each child,
 * and Repeat counts finished runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

using BehaviourTreeIf = BehaviourTreeFixture;

// The first tick asks the predicate and runs step 1, the next two run steps 2 and 3 without
// asking. The fourth tick starts afresh, finds the predicate false and fails.
TEST_F(BehaviourTreeIf, APredicateTurningFalseMidBlockLetsTheBlockFinish) {
    bool climbing = true;
    int tests = 0;
    std::vector<int> steps;
    auto node = bt.If([&] { return ++tests, climbing; })
                    .OpenBranch(bt.Call([&] { steps.push_back(1); }), bt.Call([&] { steps.push_back(2); }),
                                bt.Call([&] { steps.push_back(3); }));

    EXPECT_EQ(node->Tick(), C);
    climbing = false;
    EXPECT_EQ(TickN(*node, 2), (std::vector<BTState>{C, S}));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tests, 1) << "the predicate is not looked at while the block runs";
    EXPECT_FALSE(node->tested);

    EXPECT_EQ(node->Tick(), F);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(BehaviourTreeIf, AFalsePredicateFailsWithoutTickingTheBlock) {
    auto child = Script({S});
    auto node = bt.If([] { return false; }).OpenBranch(std::move(child.node));
    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>{F, F, F}));
    EXPECT_EQ(child.probe->ticks, 0);
}

using BehaviourTreeWhile = BehaviourTreeFixture;

// Three ticks run a, b, a, leaving the cursor at b. When the predicate turns false the node fails
// without ticking b and goes back to the first child.
TEST_F(BehaviourTreeWhile, RunsItsBlockRoundWhileThePredicateHoldsThenRewindsAndFails) {
    bool holds = true;
    auto a = Script({S});
    auto b = Script({S});
    auto node = bt.While([&] { return holds; }).OpenBranch(std::move(a.node), std::move(b.node));

    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>{C, C, C}))
        << "Continue even on the tick the block wraps";
    EXPECT_EQ(a.probe->ticks, 2);
    EXPECT_EQ(b.probe->ticks, 1);
    ASSERT_EQ(node->ActiveChild(), 1);

    holds = false;
    EXPECT_EQ(node->Tick(), F);
    EXPECT_EQ(node->ActiveChild(), 0);
    EXPECT_EQ(b.probe->ticks, 1);
}

struct RepeatCase {
    std::string name;
    int count;
    int blockSize;                 // leaves in the block, each succeeding at once
    std::vector<BTState> results;  // answers of consecutive ticks
    int leafTicks;                 // total leaf ticks over those ticks
};

class BehaviourTreeRepeat : public BehaviourTreeFixture, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(BehaviourTreeRepeat, RunsItsBlockCountTimesThenSucceeds) {
    const RepeatCase& c = GetParam();
    int leafTicks = 0;
    auto node = bt.Repeat(c.count);
    for (int i = 0; i < c.blockSize; ++i)
        node.OpenBranch(bt.Call([&] { ++leafTicks; }));
    // The tables all end on a Success, which is why the count must be back at 0 afterwards.
    EXPECT_EQ(TickN(*node, static_cast<int>(c.results.size())), c.results);
    EXPECT_EQ(leafTicks, c.leafTicks);
    EXPECT_EQ(node->currentCount, 0);
}

// Leaf ticks are count times block size for each full round: two runs of two leaves give 4, and
// three runs of one leaf, done twice over, give 6. A count of zero or less succeeds with the block
// untouched.
INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeRepeat,
                         ::testing::Values(RepeatCase{"ZeroSucceedsWithoutTicking", 0, 2, {S, S, S}, 0},
                                           RepeatCase{"NegativeSucceedsWithoutTicking", -3, 1, {S, S}, 0},
                                           RepeatCase{"OnceOverOneLeaf", 1, 1, {S, S}, 2},
                                           RepeatCase{"ThreeTimesOverOneLeaf", 3, 1, {C, C, S, C, C, S}, 6},
                                           RepeatCase{"TwiceOverTwoLeaves", 2, 2, {C, C, C, S}, 4}),
                         [](const auto& info) { return info.param.name; });

// A wait takes one tick to arm and another to finish. The first run arms at 0 and ends at 1, the
// second arms at 1 and ends at 2, and the count rises only when a run ends.
TEST_F(BehaviourTreeRepeat, ARunningBlockHoldsTheCount) {
    auto node = bt.Repeat(2).OpenBranch(bt.Wait(1.0f));
    EXPECT_EQ(node->Tick(), C);
    clock.time = 1.0;
    EXPECT_EQ(node->Tick(), C);
    EXPECT_EQ(node->currentCount, 1);
    EXPECT_EQ(node->Tick(), C) << "the second run's wait arms";
    clock.time = 2.0;
    EXPECT_EQ(node->Tick(), S);
}

}  // namespace
}  // namespace bt_test
