/*
 * Checks how ConditionDecorator and UntilFail turn a child's answer into their own. Each has a
 * table of child answers, fed in through a scripted leaf, and a test with real leaves for what a
 * table can't show: a condition that changes between ticks, and a child replaced after the node is
 * built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

struct MappingCase {
    BTState child;
    bool condition;  // ConditionDecorator only
    BTState result;
};

// Test names must be unique within a suite, so no two rows of a table may share both child and
// condition. UntilFail rows leave condition false and all end in ConditionFalse.
std::string Name(const ::testing::TestParamInfo<MappingCase>& info) {
    return std::string(Ramora::ToText(info.param.child)) +
           (info.param.condition ? "ConditionTrue" : "ConditionFalse");
}

class BehaviourTreeConditionDecorator : public BehaviourTreeFixture,
                                        public ::testing::WithParamInterface<MappingCase> {};

TEST_P(BehaviourTreeConditionDecorator, MapsItsChildrenResult) {
    auto child = Script({GetParam().child});
    const bool condition = GetParam().condition;
    auto node = bt.ConditionDecorator(std::move(child.node), [condition] { return condition; });
    EXPECT_EQ(node->Tick(), GetParam().result);
    EXPECT_EQ(child.probe->ticks, 1);
}

// The condition matters only for a child that is still running: C becomes F once it holds. F and S
// pass through, and A becomes S either way.
INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeConditionDecorator,
                         ::testing::Values(MappingCase{F, false, F}, MappingCase{F, true, F},
                                           MappingCase{S, false, S}, MappingCase{S, true, S},
                                           MappingCase{A, false, S}, MappingCase{A, true, S},
                                           MappingCase{C, false, C}, MappingCase{C, true, F}),
                         Name);

TEST_F(BehaviourTreeConditionDecorator, CutsARunningWaitShortWhenTheConditionHolds) {
    bool playerNear = false;
    // Captured by reference, so the later change of playerNear reaches the node already built.
    auto node = bt.ConditionDecorator(bt.Wait(10.0f), [&] { return playerNear; });
    EXPECT_EQ(TickN(*node, 2), (std::vector<BTState>{C, C}));
    playerNear = true;
    EXPECT_EQ(node->Tick(), F);
}

class BehaviourTreeUntilFail : public BehaviourTreeFixture,
                               public ::testing::WithParamInterface<MappingCase> {};

TEST_P(BehaviourTreeUntilFail, MapsItsChildrenResult) {
    auto child = Script({GetParam().child});
    auto node = bt.UntilFail(std::move(child.node));
    EXPECT_EQ(node->Tick(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeUntilFail,
                         ::testing::Values(MappingCase{C, false, C}, MappingCase{S, false, F},
                                           MappingCase{F, false, S}, MappingCase{A, false, S}),
                         Name);

TEST_F(BehaviourTreeUntilFail, DoReplacesTheChild) {
    auto node = bt.UntilFail(bt.Condition([] { return true; }));
    EXPECT_EQ(node->Tick(), F);
    // The new condition answers F, which UntilFail turns into S; the old child would have given F
    // again.
    node->Do(bt.Condition([] { return false; }));
    EXPECT_EQ(node->Tick(), S);
}

}  // namespace
}  // namespace bt_test
