/*
 * Checks a node that picks one child at random by weight and stays with it until it finishes. The
 * table test turns pick counts into shares; the others look at the running totals behind the
 * choice, at a child that needs several ticks, and at repeatability for a given seed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

// weights may hold fewer entries than there are children, but shares needs one for each child,
// since the test indexes it by child.
struct WeightCase {
    std::string name;
    std::vector<int> weights;
    int children;
    std::vector<double> shares;  // expected share of the picks per child
};

class BehaviourTreeRandomSequence : public BehaviourTreeFixture,
                                    public ::testing::WithParamInterface<WeightCase> {};

// 6000 picks from a fixed seed: the counts are exact for that seed, and the bound of 0.03 around each
// share is generous (about five standard deviations).
TEST_P(BehaviourTreeRandomSequence, PicksEachChildByItsShareOfTheWeights) {
    const WeightCase& c = GetParam();
    std::vector<int> picks(static_cast<std::size_t>(c.children), 0);
    auto node = bt.RandomSequence(c.weights);
    for (int i = 0; i < c.children; ++i)
        node.OpenBranch(bt.Call([&picks, i] { ++picks[i]; }));

    constexpr int kTicks = 6000;
    // A Call leaf finishes within its tick, so every tick is a new pick and the counts add up to
    // kTicks.
    for (int t = 0; t < kTicks; ++t)
        ASSERT_EQ(node->Tick(), S);
    for (int i = 0; i < c.children; ++i)
        EXPECT_NEAR(picks[i] / double(kTicks), c.shares[i], 0.03) << "child " << i;
}

// With {2} and three children the weights are 2, 1 and 1 out of 4, hence 0.5, 0.25 and 0.25. A
// negative weight counts as 0, and a total of 0 falls back to equal shares.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeRandomSequence,
    ::testing::Values(WeightCase{"OneAndThree", {1, 3}, 2, {0.25, 0.75}},
                      WeightCase{"NoWeightsIsUniform", {}, 3, {1 / 3.0, 1 / 3.0, 1 / 3.0}},
                      WeightCase{"MissingWeightsCountOne", {2}, 3, {0.5, 0.25, 0.25}},
                      WeightCase{"ZeroWeightIsNeverPicked", {0, 1, 1}, 3, {0.0, 0.5, 0.5}},
                      WeightCase{"NegativeWeightCountsZero", {-4, 1}, 2, {0.0, 1.0}},
                      WeightCase{"AllZeroIsUniform", {0, 0}, 2, {0.5, 0.5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BehaviourTreeRandomSequence, WeightsContinueAcrossASecondOpenBranch) {
    int b = 0;
    auto node = bt.RandomSequence({1, 0, 5});
    node.OpenBranch(bt.Call([] {}));
    node.OpenBranch(bt.Call([&] { ++b; }), bt.Call([] {}));
    // Running totals: 1, 1 + 0 = 1, 1 + 5 = 6. The second child adds nothing to the total before
    // it, so no draw can land on it.
    EXPECT_EQ(node->addedWeight, (std::vector<int>{1, 1, 6}));
    for (int t = 0; t < 500; ++t)
        node->Tick();
    EXPECT_EQ(b, 0) << "the second child weighs 0 wherever it was added";
}

TEST_F(BehaviourTreeRandomSequence, KeepsARunningChildAndPassesItsResultUp) {
    // Both scripts are the same, so the expected answers hold whichever child the seed picks.
    auto first = Script({C, C, F});
    auto second = Script({C, C, F});
    auto node = bt.RandomSequence({1, 1}).OpenBranch(std::move(first.node), std::move(second.node));
    EXPECT_EQ(node->ActiveChild(), -1) << "nothing picked before the first tick";

    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>{C, C, F}));
    EXPECT_EQ(first.probe->ticks + second.probe->ticks, 3);
    EXPECT_TRUE(first.probe->ticks == 3 || second.probe->ticks == 3) << "one child ran until it finished";
}

TEST_F(BehaviourTreeRandomSequence, SameSeedSamePicks) {
    auto record = [](platform::Random& random, platform::Time& clock) {
        Ramora::BT factory(clock, random);
        std::vector<int> order;
        auto node = factory.RandomSequence({1, 2, 3});
        for (int i = 0; i < 3; ++i)
            node.OpenBranch(factory.Call([&order, i] { order.push_back(i); }));
        for (int t = 0; t < 50; ++t)
            node->Tick();
        return order;
    };
    // Two generators with equal seeds, because a shared one would have moved on by the second
    // recording. Comparing the order of picks is stricter than comparing counts.
    platform::Random one(7), two(7);
    EXPECT_EQ(record(one, clock), record(two, clock));
}

}  // namespace
}  // namespace bt_test
