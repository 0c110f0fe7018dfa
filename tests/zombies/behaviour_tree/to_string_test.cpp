/*
 * Checks the text that behaviour tree nodes give of themselves through ToString. A table pairs a
 * builder with the exact text expected, and one parameterised test runs each builder with the
 * fixture's factory, animator and clock. Some builders tick the node first, so that its progress
 * shows in the text. Bound functions and a world object have tests of their own, since they need a
 * looser match or extra set-up.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

struct TextCase {
    std::string name;
    // Builds the node (and may tick it) with the fixture's factory, animator and clock.
    std::function<std::unique_ptr<Ramora::BTNode>(const Ramora::BT&, FakeAnimator&, platform::Time&)> make;
    std::string text;
};

// The TEST_F tests further down share this fixture but run without a parameter, so they must not
// call GetParam().
class BehaviourTreeToString : public BehaviourTreeFixture, public ::testing::WithParamInterface<TextCase> {
  protected:
    // The animator state cases name NONE on layer 2, so it is registered before a builder runs.
    void SetUp() override { animator.AddState(2, "NONE"); }
    FakeAnimator animator;
    platform::LogCapture log;  // the signal node's construction error is not what these tests are about
};

TEST_P(BehaviourTreeToString, DescribesTheNode) {
    // The table is filled at registration, before a fixture exists, so the node can only be built
    // here.
    auto node = GetParam().make(bt, animator, clock);
    EXPECT_EQ(node->ToString(), GetParam().text);
}

using Bt = const Ramora::BT&;
using Anim = FakeAnimator&;
using Clock = platform::Time&;

// The lambda at the end makes each case's name part of the test's name, so names must be unique
// and fit for an identifier.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeToString,
    ::testing::Values(
        TextCase{"WaitNotRunning", [](Bt b, Anim, Clock) { return b.Wait(0.5f); }, "Wait : -1 / 0.5"},
        TextCase{"WaitRunning",
                 [](Bt b, Anim, Clock clock) {
                     auto w = b.Wait(1.5f);
                     // The tick starts the wait; moving the clock to 0.25 then leaves 1.5 - 0.25 =
                     // 1.25. A wait that was not ticked shows -1 instead.
                     w->Tick();
                     clock.time = 0.25;
                     return w;
                 },
                 "Wait : 1.25 / 1.5"},
        TextCase{"WaitWithCondition", [](Bt b, Anim, Clock) { return b.WaitWithCondition(2.0f, false); },
                 "Wait : -1 / 2"},
        TextCase{"Repeat",
                 [](Bt b, Anim, Clock) {
                     auto r = b.Repeat(3).OpenBranch(b.Call([] {}));
                     // One tick runs the call once, so the count stands at 1 of 3.
                     r->Tick();
                     return r;
                 },
                 "Repeat Until : 1 / 3"},
        TextCase{"RandomSequence",
                 [](Bt b, Anim, Clock) {
                     return b.RandomSequence({1, 3}).OpenBranch(b.Call([] {}), b.Call([] {}));
                 },
                 "Random Sequence : -1/2"},
        TextCase{"Trigger", [](Bt b, Anim a, Clock) { return b.Trigger(a, "THROW", true); },
                 "Trigger : THROW"},
        TextCase{"SetBoolTrue", [](Bt b, Anim a, Clock) { return b.SetBool(a, "Crawl", true); },
                 "SetBool : Crawl = True"},
        TextCase{"SetBoolFalse", [](Bt b, Anim a, Clock) { return b.SetBool(a, "Crawl", false); },
                 "SetBool : Crawl = False"},
        TextCase{"WaitForAnimatorState",
                 [](Bt b, Anim a, Clock) { return b.WaitForAnimatorState(a, "NONE", 2); },
                 "Wait For State : NONE"},
        TextCase{"CheckAnimatorState", [](Bt b, Anim a, Clock) { return b.CheckAnimatorState(a, "NONE", 2); },
                 "Wait For State : NONE"},
        TextCase{"WaitForAnimatorSignal",
                 [](Bt b, Anim a, Clock) { return b.WaitForAnimatorSignal(a, "NONE", "bite", 2); },
                 "Wait For Animator Signal : NONE"},
        TextCase{"SequenceKeepsTheDefault", [](Bt b, Anim, Clock) { return b.Sequence(); },
                 "Ramora::Sequence"},
        TextCase{"TerminateKeepsTheDefault", [](Bt b, Anim, Clock) { return b.Terminate(); },
                 "Ramora::Terminate"}),
    [](const auto& info) { return info.param.name; });

bool IsPlayerNear() {
    return false;
}

// The bound function is described by its type; a plain function pointer reads as its signature, a lambda
// names the function it was written in.
TEST_F(BehaviourTreeToString, FunctionNodesNameTheirKindAndTheBoundFunction) {
    // A function's name decays to a pointer when stored in std::function, which is why the text
    // shows bool (*)().
    const std::function<bool()> near = IsPlayerNear;
    const std::string condition = bt.Condition(near)->ToString();
    EXPECT_EQ(condition, "Condition : bool (*)()");
    const std::string call = bt.Call([] {})->ToString();
    // rfind from position 0 can match only at the start. The spelling of a lambda's type differs
    // between compilers, so the rest is not compared in full.
    EXPECT_EQ(call.rfind("Action : ", 0), 0u) << call;
    EXPECT_NE(call.find("lambda"), std::string::npos) << call;
    EXPECT_EQ(bt.If(near)->ToString(), "ConditionalBranch : bool (*)()");
    EXPECT_EQ(bt.While(near)->ToString(), "While : bool (*)()");
    const std::string steps = bt.RunCoroutine([] { return Ramora::StepSequence(); })->ToString();
    EXPECT_EQ(steps.rfind("Action : steps of ", 0), 0u) << steps;
}

TEST_F(BehaviourTreeToString, SetActiveNamesTheObject) {
    // The world must outlive the nodes that refer to its object; they are temporaries, gone at the
    // end of each statement.
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* shell = world.CreateObject("Shell");
    EXPECT_EQ(bt.SetActive(*shell, false)->ToString(), "Set Active : Shell = False");
    EXPECT_EQ(bt.SetActive(*shell, true)->ToString(), "Set Active : Shell = True");
}

}  // namespace
}  // namespace bt_test
