/*
 * Tests the behaviour tree nodes that talk to an animator, using a fake that records writes and
 * lets a test choose the current state of each layer. Writing nodes succeed at once and pass
 * hashed names. Reading nodes look up their state when built, logging an error if the layer lacks
 * it, and compare it with the layer's current state at each tick.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

int Hash(std::string_view name) {
    return platform::Animator::StringToHash(name);
}

class BehaviourTreeAnimatorNodes : public BehaviourTreeFixture {
  protected:
    // States are registered per layer, and before a node is built, because the nodes look for
    // theirs at construction. Only layer 4 has any.
    void SetUp() override {
        animator.AddState(4, "HIT");
        animator.AddState(4, "NONE");
        animator.Enter(4, "NONE");
    }
    FakeAnimator animator;
};

TEST_F(BehaviourTreeAnimatorNodes, TriggerSetsOrResetsTheHashedParameter) {
    // Both nodes write to one list, so the comparison also covers their order: building them
    // records nothing, ticking does.
    auto set = bt.Trigger(animator, "THROW", true);
    auto reset = bt.Trigger(animator, "THROW", false);
    EXPECT_EQ(set->Tick(), S);
    EXPECT_EQ(reset->Tick(), S);
    EXPECT_EQ(animator.triggers,
              (std::vector<std::pair<int, bool>>{{Hash("THROW"), true}, {Hash("THROW"), false}}));
}

TEST_F(BehaviourTreeAnimatorNodes, SetBoolWritesTheHashedParameter) {
    auto on = bt.SetBool(animator, "Crawl", true);
    auto off = bt.SetBool(animator, "Crawl", false);
    EXPECT_EQ(on->Tick(), S);
    EXPECT_TRUE(animator.bools.at(Hash("Crawl")));
    EXPECT_EQ(off->Tick(), S);
    EXPECT_FALSE(animator.bools.at(Hash("Crawl")));
}

// The two nodes differ only on a mismatch: waiting answers Continue, checking answers Failure.
struct StateCase {
    std::string name;
    int layer;          // the layer whose state becomes current
    std::string state;  // the state it enters
    BTState wait;       // WaitForAnimatorState(animator, "HIT", 4)
    BTState check;      // CheckAnimatorState(animator, "HIT", 4)
};

class BehaviourTreeAnimatorState : public BehaviourTreeAnimatorNodes,
                                   public ::testing::WithParamInterface<StateCase> {};

TEST_P(BehaviourTreeAnimatorState, MatchesTheCurrentStateOfItsLayer) {
    auto wait = bt.WaitForAnimatorState(animator, "HIT", 4);
    auto check = bt.CheckAnimatorState(animator, "HIT", 4);
    // Entered after the nodes were built, so they have to read the state at the tick.
    animator.Enter(GetParam().layer, GetParam().state);
    EXPECT_EQ(wait->Tick(), GetParam().wait);
    EXPECT_EQ(check->Tick(), GetParam().check);
}

// In the third case layer 2 enters HIT while layer 4 stays in NONE from SetUp, so a node that
// ignored its layer would wrongly succeed.
INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeAnimatorState,
                         ::testing::Values(StateCase{"InTheState", 4, "HIT", S, S},
                                           StateCase{"InAnotherState", 4, "NONE", C, F},
                                           StateCase{"TheStateOnAnotherLayer", 2, "HIT", C, F}),
                         [](const auto& info) { return info.param.name; });

// A state reported by its full path only (as "Base.HIT") still matches a node built for that path.
TEST_F(BehaviourTreeAnimatorNodes, FullPathHashMatchesToo) {
    // Registered under the path so that construction finds it. Enter(4, "HIT") then reports the
    // short name "HIT" and the path "Layer4.HIT", and only the path matches.
    animator.AddState(4, "Layer4.HIT");
    auto check = bt.CheckAnimatorState(animator, "Layer4.HIT", 4);
    animator.Enter(4, "HIT");
    EXPECT_EQ(check->Tick(), S);
}

TEST_F(BehaviourTreeAnimatorNodes, AMissingStateIsLoggedAtConstructionAndTheNodeNeverMatches) {
    platform::LogCapture log;
    // NONE exists on layer 4 but not on layer 2, so this counts as missing.
    auto wait = bt.WaitForAnimatorState(animator, "NONE", 2);
    auto check = bt.CheckAnimatorState(animator, "DANCE", 4);
    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator does not have state: NONE"), 1);
    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator does not have state: DANCE"), 1);
    EXPECT_EQ(log.lines().size(), 2u);

    // Entering NONE on layer 4 does not help a node that watches layer 2.
    animator.Enter(4, "NONE");
    EXPECT_EQ(TickN(*wait, 3), (std::vector<BTState>{C, C, C}));
    EXPECT_EQ(check->Tick(), F);
}

TEST_F(BehaviourTreeAnimatorNodes, AnExistingStateLogsNothing) {
    platform::LogCapture log;
    auto wait = bt.WaitForAnimatorState(animator, "NONE", 4);
    auto check = bt.CheckAnimatorState(animator, "HIT", 4);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace bt_test
