/*
 * Checks the order in which state hooks are told of enter, update and exit, and that hook objects
 * are not shared between animators. The hooks write labelled lines into the probe's list, which
 * tests clear to look at one step alone.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"

namespace {

using platform::Animator;

// Two states, each with a hook labelled after it; "go" moves A to B.
const char* kTwoStates = R"({"parameters": [{"name": "go", "type": "trigger"}],
    "layers": [{"name": "L", "entry": "A", "states": [
        {"name": "A", "hooks": [{"type": "AnimProbeHook", "label": "a"}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "go", "mode": "if"}]}]},
        {"name": "B", "hooks": [{"type": "AnimProbeHook", "label": "b"}]}]}]})";

using Lines = std::vector<std::string>;

// Entering and updating happen in the same frame, so two frames give one enter and two updates.
TEST(AnimHooks, OnATransitionTheOldStateExitsBeforeTheNewOneEntersAndUpdates) {
    AnimWorld w;
    w.animator->SetController(w.Make("two", kTwoStates));
    w.Run(2);
    EXPECT_EQ(w.probe->lines, (Lines{"a enter", "a update", "a update"}));

    w.probe->lines.clear();
    w.animator->SetTrigger("go");
    w.Run(1);
    EXPECT_EQ(w.probe->lines, (Lines{"a exit", "b enter", "b update"}));
}

TEST(AnimHooks, PlaySwitchesAtOnceAndNotifiesOnTheNextFrame) {
    AnimWorld w;
    w.animator->SetController(w.Make("two", kTwoStates));
    w.Run(1);
    w.probe->lines.clear();

    w.animator->Play("B");
    EXPECT_TRUE(w.In("B")) << "game code sees the new state at once";
    EXPECT_TRUE(w.probe->lines.empty());
    w.Run(1);
    EXPECT_EQ(w.probe->lines, (Lines{"a exit", "b enter", "b update"}));
}

// Both animators use one controller, and the hooks come back in state order, A then B. The other
// animator's A stops at 3 updates because the frame that takes the transition updates B instead.
TEST(AnimHooks, EveryAnimatorHasItsOwnHookInstancesWithTheAuthoredFields) {
    AnimWorld w;
    const auto* controller = w.Make("two", kTwoStates);
    w.animator->SetController(controller);
    auto* other = w.world.CreateObject("other")->AddComponent<Animator>();
    other->SetController(controller);

    std::vector<AnimProbeHook*> mine, theirs;
    w.animator->GetStateHooks(mine);
    other->GetStateHooks(theirs);
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(mine[0]->label, "a");
    EXPECT_EQ(mine[1]->label, "b");
    EXPECT_NE(mine[0], theirs[0]);

    w.Run(3);
    other->SetTrigger("go");
    w.Run(1);
    EXPECT_EQ(mine[0]->updates, 4);
    EXPECT_EQ(theirs[0]->updates, 3);
    EXPECT_EQ(theirs[1]->updates, 1);
}

}  // namespace
