/*
 * Tests the handshake between an animation state and a tree node waiting for it. Building the node
 * looks up the state and then the hooks with the wanted signal name, and adds the node to their
 * listeners. The hook releases its listeners when playback passes its time, and the node's next
 * tick turns that release into one S. The tests play the animator's part by calling the hook's
 * enter, update and exit callbacks directly. A hook must be added to the animator before the node
 * is built, or the lookup won't find it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/class_info.hpp"
#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

// An attack state on layer 1 carrying a "bite" hook that fires halfway through the state.
class BehaviourTreeSendSignal : public BehaviourTreeFixture {
  protected:
    void SetUp() override {
        animator.AddState(1, "ATTACK");
        bite.signal = "bite";
        bite.time = 0.5f;
        animator.AddHook(bite);
    }
    // Playback position is given as a fraction of the state's length; values above 1 mean that it
    // has looped.
    void Update(float normalizedTime) {
        platform::AnimatorStateInfo info;
        info.normalizedTime = normalizedTime;
        bite.OnStateUpdate(animator, info, 1);
    }
    void Enter() { bite.OnStateEnter(animator, {}, 1); }
    void Exit() { bite.OnStateExit(animator, {}, 1); }

    Ramora::SendSignal bite;
    FakeAnimator animator;
};

TEST_F(BehaviourTreeSendSignal, ReleasesOncePerEntryWhenPlaybackPassesItsTime) {
    auto node = bt.WaitForAnimatorSignal(animator, "ATTACK", "bite", 1);
    ASSERT_EQ(bite.listeners.size(), 1u);

    Enter();
    Update(0.1f);
    EXPECT_EQ(node->Tick(), C);
    Update(0.49f);
    EXPECT_EQ(node->Tick(), C);
    Update(0.5f);
    EXPECT_TRUE(bite.fired);
    EXPECT_EQ(node->Tick(), S);
    EXPECT_EQ(node->Tick(), C) << "a release is consumed by one success";
    Update(0.9f);
    Update(1.7f);
    EXPECT_EQ(node->Tick(), C) << "no second release within the same entry, even as the state loops";

    Exit();
    Enter();
    EXPECT_FALSE(bite.fired);
    Update(0.6f);
    EXPECT_EQ(node->Tick(), S) << "the next entry releases again";
}

// Without the withdrawal, a tree that ticks late would react to a bite from a state already left.
TEST_F(BehaviourTreeSendSignal, LeavingTheStateWithdrawsAnUnconsumedRelease) {
    auto node = bt.WaitForAnimatorSignal(animator, "ATTACK", "bite", 1);
    Enter();
    Update(0.7f);
    Exit();
    EXPECT_EQ(node->Tick(), C);
}

TEST_F(BehaviourTreeSendSignal, EnteringClearsAReleaseLeftFromBefore) {
    auto node = bt.WaitForAnimatorSignal(animator, "ATTACK", "bite", 1);
    Enter();
    Update(0.7f);
    // Entered again without an exit in between, so only the enter callback can have cleared the
    // release.
    Enter();
    EXPECT_EQ(node->Tick(), C);
}

TEST_F(BehaviourTreeSendSignal, RegistersByTheSignalNameNotTheStateName) {
    Ramora::SendSignal named;  // a hook whose signal happens to equal the state name
    named.signal = "ATTACK";
    Ramora::SendSignal otherBite;
    otherBite.signal = "bite";
    animator.AddHook(named);
    animator.AddHook(otherBite);

    auto node = bt.WaitForAnimatorSignal(animator, "ATTACK", "bite", 1);
    // All hooks with a matching signal get the node as a listener, not just the first one found.
    EXPECT_EQ(bite.listeners, (std::vector<Ramora::WaitForAnimatorSignal*>{node.get()}));
    EXPECT_EQ(otherBite.listeners, (std::vector<Ramora::WaitForAnimatorSignal*>{node.get()}));
    EXPECT_TRUE(named.listeners.empty());
}

struct RegistrationCase {
    std::string name;
    std::string state;
    std::string signal;
    int layer;
    std::vector<std::string> errors;
    std::size_t listeners;  // of the "bite" hook
};

class BehaviourTreeSignalRegistration : public BehaviourTreeSendSignal,
                                        public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(BehaviourTreeSignalRegistration, ChecksTheStateThenTheSignal) {
    const RegistrationCase& c = GetParam();
    // The capture has to start before the node is built, because the checks run and log during
    // construction.
    platform::LogCapture log;
    auto node = bt.WaitForAnimatorSignal(animator, c.state, c.signal, c.layer);
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == platform::LogLevel::error) errors.push_back(line.text);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(bite.listeners.size(), c.listeners);
    // The state's hash is stored even when registration fails.
    EXPECT_EQ(node->id, platform::Animator::StringToHash(c.state));
}

// ATTACK exists on layer 1 only, so asking for layer 2 fails like an unknown state. In the swapped
// row both names are wrong but only the state is reported, since a failed state check ends the
// registration before the signal is looked up.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeSignalRegistration,
    ::testing::Values(
        RegistrationCase{"Registered", "ATTACK", "bite", 1, {}, 1},
        RegistrationCase{
            "StateOnAnotherLayer", "ATTACK", "bite", 2, {"The animator does not have state: ATTACK"}, 0},
        RegistrationCase{"UnknownState", "DANCE", "bite", 1, {"The animator does not have state: DANCE"}, 0},
        RegistrationCase{
            "UnknownSignal", "ATTACK", "roar", 1, {"Signal does not exist in animator: roar"}, 0},
        RegistrationCase{
            "ArgumentsSwapped", "bite", "ATTACK", 1, {"The animator does not have state: bite"}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(BehaviourTreeSendSignalDescription, AuthoredFieldsAreSignalAndTime) {
    const platform::ClassInfo* info = platform::ClassRegistry::Get().Find("SendSignal");
    // Stops the test here on a null result, because the lines below dereference the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->FindField("signal"), nullptr);
    EXPECT_NE(info->FindField("time"), nullptr);
    EXPECT_EQ(info->FindField("fired"), nullptr) << "run-time state is not authored";
}

}  // namespace
}  // namespace bt_test
