/*
 * Exercises delayed calls, repeating calls and routines on one Recorder, by running a known number
 * of 1/60 s frames and reading its counter and journal. The fixture owns the world, the object and
 * the journal, and spends one frame on setup so that each test starts with a component that is
 * already running. Operations are started by name, so an unknown name is a logged error.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "support/recorder.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        CurrentJournal() = &journal;
        object = world.CreateObject("o");
        r = object->AddComponent<Recorder>();
        // Gets the creation, activation and start hooks over with. Clearing the journal then
        // leaves only the lines a test causes itself.
        world.Step(kFrame);
        journal.lines.clear();
    }
    void TearDown() override { CurrentJournal() = nullptr; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }

    Journal journal;
    platform::World world{EVAC_SOURCE_DATA_DIR};
    platform::GameObject* object = nullptr;
    Recorder* r = nullptr;
};

TEST_F(Timers, DelayedCallRunsOnceWhenItsTimeHasCome) {
    r->Invoke("Tick", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    // 29 frames are 0.483 s, just short of the delay, and two more make 0.517 s. Frame 30 falls
    // right at 0.5 s, where rounding could go either way, so it is not checked.
    Run(29);
    EXPECT_EQ(r->counter, 0);
    Run(2);
    EXPECT_EQ(r->counter, 1);
    Run(60);
    EXPECT_EQ(r->counter, 1);
    EXPECT_FALSE(r->IsInvoking("Tick"));
}

TEST_F(Timers, DelayedCallCarriesItsArgument) {
    r->Invoke("TickWith", 0.0f, 5);
    Run(1);
    EXPECT_EQ(r->counter, 5);
}

TEST_F(Timers, CancelDropsEveryPendingCallOfTheComponent) {
    r->Invoke("Tick", 0.1f);
    r->Invoke("TickWith", 0.2f, 3);
    r->CancelInvoke();
    // Half a second, past both delays.
    Run(30);
    EXPECT_EQ(r->counter, 0);
}

TEST_F(Timers, DeactivationCancelsDelayedCallsAndStopsRoutines) {
    r->Invoke("Tick", 0.1f);
    r->StartRoutine("Count3");
    EXPECT_EQ(r->counter, 1) << "a routine runs at once up to its first wait";
    object->SetActive(false);
    object->SetActive(true);
    Run(60);
    // The 1 is the routine's first count. Reactivating the object brings back neither the routine
    // nor the call.
    EXPECT_EQ(r->counter, 1);
    EXPECT_FALSE(journal.Has("r:tick"));
}

TEST_F(Timers, RoutineWaitsOnScaledTime) {
    r->StartRoutine("Count3");
    Run(3);  // 0.05 s
    EXPECT_EQ(r->counter, 1);
    Run(4);  // past 0.1 s
    EXPECT_EQ(r->counter, 2);
    Run(30);
    EXPECT_EQ(r->counter, 3);
    EXPECT_EQ(journal.Count("r:count-done"), 1);
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(Timers, AWaitOfZeroResumesOnTheNextFrame) {
    r->StartRoutine("WaitZero");
    EXPECT_TRUE(journal.Has("r:before"));
    EXPECT_FALSE(journal.Has("r:after"));
    Run(1);
    EXPECT_TRUE(journal.Has("r:after"));
}

TEST_F(Timers, TimeScaleZeroHoldsDelayedCallsAndRoutines) {
    r->Invoke("Tick", 0.1f);
    r->StartRoutine("WaitZero");
    world.time().timeScale = 0.0f;
    // Two seconds of unscaled frames, far beyond the 0.1 s delay. After the scale returns, 7
    // frames give 0.117 s, so the held call continues its wait and is not lost.
    Run(120);
    EXPECT_EQ(r->counter, 0);
    EXPECT_FALSE(journal.Has("r:after"));
    world.time().timeScale = 1.0f;
    Run(7);
    EXPECT_EQ(r->counter, 1);
    EXPECT_TRUE(journal.Has("r:after"));
}

TEST_F(Timers, UnknownOperationLogsAnErrorAndDoesNothing) {
    platform::LogCapture log;
    r->Invoke("NoSuchThing", 0.0f);
    r->StartRoutine("AlsoMissing");
    EXPECT_FALSE(r->CallOperation("Gone"));
    Run(2);
    // One error for each of the three ways to name an operation.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "unknown operation 'NoSuchThing' on Recorder"));
    EXPECT_EQ(world.scheduler().pendingCalls(), 0u);
}

TEST_F(Timers, RepeatingCallRepeatsUntilCancelled) {
    r->InvokeRepeating("Tick", 0.1f, 0.25f);
    // The fifth call would be due at 1.1 s, after this second ends.
    Run(60);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(r->counter, 4);
    r->CancelInvoke("Tick");
    Run(60);
    EXPECT_EQ(r->counter, 4);
}

TEST_F(Timers, DestroyedComponentNeverRunsItsCalls) {
    // With no delay the call would be due at once, so only the destruction can keep it from
    // running.
    r->Invoke("Tick", 0.0f);
    world.Destroy(object);
    Run(2);
    EXPECT_EQ(journal.Count("r:tick"), 0);
}

}  // namespace
