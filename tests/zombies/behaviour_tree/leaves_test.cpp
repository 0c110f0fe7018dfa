/*
 * Exercises the leaf nodes one at a time, mostly by ticking a node and comparing its answers with
 * an expected list. The waits are driven by setting the fixture's clock by hand, so no real time
 * passes. Coroutine actions are fed by Steps, which replays a list of states and counts how far it
 * got. Where a leaf acts on something outside the tree, the log or a game object is inspected
 * after the tick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

struct WaitStep {
    double time;  // clock time of the tick, seconds
    BTState result;
    double future;  // deadline after the tick; -1 = not running
};

struct WaitCase {
    std::string name;
    float seconds;
    std::vector<WaitStep> steps;
};

class BehaviourTreeWait : public BehaviourTreeFixture, public ::testing::WithParamInterface<WaitCase> {};

// The deadline is the clock time of the arming tick plus the wait, and reaching it exactly is
// enough. In the first row the ticks at 0.0, 0.25 and 0.49 return C with deadline 0.5; the tick at
// 0.5 returns S and puts the deadline back to -1. The tick at 0.6 then arms 0.6 + 0.5 = 1.1, so
// 1.0 is still too early and 1.2 succeeds.
TEST_P(BehaviourTreeWait, CountsGameTimeFromItsFirstTick) {
    auto node = bt.Wait(GetParam().seconds);
    EXPECT_DOUBLE_EQ(node->future, -1.0);
    for (const WaitStep& step : GetParam().steps) {
        clock.time = step.time;
        EXPECT_EQ(node->Tick(), step.result) << "at " << step.time << " s";
        EXPECT_DOUBLE_EQ(node->future, step.future) << "at " << step.time << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeWait,
    ::testing::Values(
        WaitCase{"HalfASecondThenRearms",
                 0.5f,
                 {{0.0, C, 0.5},
                  {0.25, C, 0.5},
                  {0.49, C, 0.5},
                  {0.5, S, -1.0},
                  {0.6, C, 1.1},
                  {1.0, C, 1.1},
                  {1.2, S, -1.0}}},
        WaitCase{"ArmsOnItsFirstTickNotAtConstruction", 0.5f, {{3.0, C, 3.5}, {3.5, S, -1.0}}},
        WaitCase{"ZeroSucceedsAtOnceEveryTick", 0.0f, {{1.0, S, -1.0}, {1.0, S, -1.0}, {2.0, S, -1.0}}},
        WaitCase{"StandsStillWhileTimeDoes", 0.5f, {{2.0, C, 2.5}, {2.0, C, 2.5}, {2.0, C, 2.5}}}),
    [](const auto& info) { return info.param.name; });

// A condition that holds gives F without arming the wait, which is why the deadline is still -1
// after three ticks.
TEST_F(BehaviourTreeWait, WithAConditionThatHoldsFailsAndLogsEveryTick) {
    auto node = bt.WaitWithCondition(0.5f, true);
    platform::LogCapture log;
    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>{F, F, F}));
    EXPECT_DOUBLE_EQ(node->future, -1.0);
    EXPECT_EQ(log.count(platform::LogLevel::info, "WaitWithCondition"), 3);
}

TEST_F(BehaviourTreeWait, WithAConditionThatDoesNotHoldWaitsAndLogsEveryTick) {
    auto node = bt.WaitWithCondition(0.5f, false);
    platform::LogCapture log;
    EXPECT_EQ(node->Tick(), C);
    clock.time = 0.5;
    EXPECT_EQ(node->Tick(), S);
    EXPECT_EQ(log.count(platform::LogLevel::info, "WaitWithCondition"), 2);
}

// A step sequence that yields the given values in turn and then ends.
Ramora::StepSequence Steps(std::vector<BTState> values, int* resumed) {
    // The list is taken by value so that the coroutine frame owns a copy; a reference could dangle
    // between resumes. The counter is a pointer and must outlive the sequence.
    for (BTState value : values) {
        ++*resumed;
        co_yield value;
    }
    // Reached only when the sequence is resumed after its last value, so a full run over two
    // values counts three.
    ++*resumed;
}

struct StepCase {
    std::string name;
    std::vector<BTState> yields;   // what one run of the step sequence yields before it ends
    std::vector<BTState> results;  // the Action's answers on consecutive ticks
    int starts;                    // step sequences made over those ticks
};

class BehaviourTreeStepAction : public BehaviourTreeFixture,
                                public ::testing::WithParamInterface<StepCase> {};

TEST_P(BehaviourTreeStepAction, RunsOneStepPerTickAndStartsAfreshWhenDone) {
    int starts = 0;
    int resumed = 0;
    const std::vector<BTState> yields = GetParam().yields;
    // The node calls this lambda for each new run, so starts counts runs. Both captured locals are
    // declared before the node and therefore outlive it.
    auto node = bt.RunCoroutine([&] {
        ++starts;
        return Steps(yields, &resumed);
    });
    EXPECT_EQ(starts, 0) << "nothing is made before the first tick";
    EXPECT_EQ(TickN(*node, static_cast<int>(GetParam().results.size())), GetParam().results);
    EXPECT_EQ(starts, GetParam().starts);
}

// Any yielded state other than C finishes a run, and so does reaching the end, which counts as S.
// In the first row ticks 1 and 2 return the two C values, tick 3 finds the end and returns S, and
// tick 4 makes the second sequence.
INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeStepAction,
                         ::testing::Values(StepCase{"ContinuesThenEnds", {C, C}, {C, C, S, C, C, S}, 2},
                                           StepCase{"EndsAtOnce", {}, {S, S}, 2},
                                           StepCase{"AFailureFinishesIt", {C, F, C}, {C, F, C, F}, 2},
                                           StepCase{"AnAbortFinishesIt", {A, C}, {A, A}, 2},
                                           StepCase{"AYieldedSuccessFinishesIt", {S, C}, {S, S}, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BehaviourTreeStepAction, AFinishedSequenceIsFreedNotResumed) {
    int resumed = 0;
    auto node = bt.RunCoroutine([&] { return Steps({F, C, C}, &resumed); });
    node->Tick();
    // The node lets go of the coroutine in the same tick that yields F, without waiting for the
    // next one.
    EXPECT_FALSE(node->coroutine.valid());
    EXPECT_EQ(resumed, 1) << "the steps after the failure never run";
}

using BehaviourTreeLeaf = BehaviourTreeFixture;

TEST_F(BehaviourTreeLeaf, CallRunsItsOperationOncePerTickAndSucceeds) {
    int calls = 0;
    auto node = bt.Call([&] { ++calls; });
    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>{S, S, S}));
    EXPECT_EQ(calls, 3);
}

TEST_F(BehaviourTreeLeaf, TerminateAborts) {
    EXPECT_EQ(bt.Terminate()->Tick(), A);
}

TEST_F(BehaviourTreeLeaf, LogWritesItsMessageAtInfoLevelAndSucceeds) {
    auto node = bt.Log("zombie idles");
    platform::LogCapture log;
    EXPECT_EQ(node->Tick(), S);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::info, "zombie idles"));
}

TEST_F(BehaviourTreeLeaf, SetActiveSwitchesTheObject) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* corpse = world.CreateObject("corpse");
    auto hide = bt.SetActive(*corpse, false);
    // Ticking show after hide makes the final true a change caused by the node, not just the
    // object's starting state.
    auto show = bt.SetActive(*corpse, true);
    EXPECT_EQ(hide->Tick(), S);
    EXPECT_FALSE(corpse->activeSelf());
    EXPECT_EQ(show->Tick(), S);
    EXPECT_TRUE(corpse->activeSelf());
}

}  // namespace
}  // namespace bt_test
