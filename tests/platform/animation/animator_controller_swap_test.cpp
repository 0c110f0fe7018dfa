/*
 * Checks what an animator keeps and what it resets when its controller is swapped, set again, or
 * its object is switched off and on. The tests work on an AnimWorld, with the test_blink asset and
 * the small controller in kOther as the two sides of a swap. State is often read straight after
 * the change, before a frame runs, because the new start must be visible at once.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"

namespace {

using platform::Animator;

// Shares "awake" (bool) with test_blink; "mood" has another type here; "volume" is its own.
const char* kOther = R"({"parameters": [{"name": "awake", "type": "bool", "default": true},
                                        {"name": "mood", "type": "float", "default": 0.5},
                                        {"name": "volume", "type": "int", "default": 4}],
    "layers": [{"name": "Base", "entry": "Stare", "states": [
        {"name": "Stare", "hooks": [{"type": "AnimProbeHook", "label": "stare"}]}, {"name": "Open"}]}]})";

TEST(AnimSwap, SwappingKeepsSharedParametersAndStartsStatesAfresh) {
    AnimWorld w;
    const auto* blink = w.Load("test_blink");
    const auto* other = w.Make("other", kOther);
    w.animator->SetController(blink);
    w.animator->SetBool("awake", false);
    // mood is an int in test_blink and a float in kOther, so this 7 cannot cross over.
    w.animator->SetInteger("mood", 7);
    w.Run(10);
    ASSERT_TRUE(w.In("Asleep"));

    w.animator->SetController(other);
    EXPECT_EQ(w.animator->controller, other);
    EXPECT_TRUE(w.In("Stare")) << "the new controller's entry state";
    EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("awake"))) << "shared: kept";
    EXPECT_FLOAT_EQ(w.animator->GetFloat(Animator::StringToHash("mood")), 0.5f) << "another type: default";
    EXPECT_EQ(w.animator->GetInteger(Animator::StringToHash("volume")), 4);
    EXPECT_EQ(w.animator->layerCount(), 1);
    std::vector<AnimProbeHook*> hooks;
    w.animator->GetStateHooks(hooks);
    EXPECT_EQ(hooks.size(), 1u);
    // One frame is enough for the enter notice, which must arrive exactly once.
    w.Run(1);
    EXPECT_EQ(w.probe->Count("stare enter"), 1);

    // awake is a bool in both assets, so false travels through both swaps. mood was the float 0.5
    // in between, so the earlier 7 is gone and test_blink's default of 2 applies.
    w.animator->SetController(blink);
    EXPECT_TRUE(w.In("Open")) << "back to a fresh start, not to where it was";
    EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("awake")));
    EXPECT_EQ(w.animator->GetInteger(Animator::StringToHash("mood")), 2) << "not in the other asset: default";
}

TEST(AnimSwap, SwappingToTheSameAssetChangesNothing) {
    AnimWorld w;
    const auto* blink = w.Load("test_blink");
    w.animator->SetController(blink);
    w.animator->SetTrigger("close");
    w.animator->SetFloat("blinkSpeed", 3.0f);
    // Takes the animator off its starting point, so that an unwanted restart would show in the
    // comparison.
    w.Run(3);
    const auto before = w.animator->GetCurrentAnimatorStateInfo(0);

    w.animator->SetController(blink);
    const auto after = w.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(after.fullPathHash, before.fullPathHash);
    EXPECT_EQ(after.normalizedTime, before.normalizedTime);
    EXPECT_FLOAT_EQ(w.animator->GetFloat(Animator::StringToHash("blinkSpeed")), 3.0f);
}

TEST(AnimSwap, AssigningTheFieldDirectlyActsAsASwap) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetBool("awake", false);
    // With no SetController and no frame in between, the next read of the animator must already
    // notice the new pointer.
    w.animator->controller = w.Make("other", kOther);
    EXPECT_TRUE(w.In("Stare"));
    EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("awake")));
}

TEST(AnimSwap, ActivationRestartsInTheDefaultStatesWithDefaultValues) {
    AnimWorld w;
    w.animator->SetController(w.Make("other", kOther));
    // Leaves the entry state, and the next line the default value, so that both resets can be
    // seen.
    w.animator->Play("Open");
    w.animator->SetBool("awake", false);
    w.Run(5);
    ASSERT_TRUE(w.In("Open"));

    w.object->SetActive(false);
    w.object->SetActive(true);
    EXPECT_TRUE(w.In("Stare"));
    EXPECT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(w.animator->GetBool(Animator::StringToHash("awake")));
    // Drops earlier notes, so the single frame that follows must account for both enter and
    // update.
    w.probe->lines.clear();
    w.Run(1);
    EXPECT_EQ(w.probe->lines, (std::vector<std::string>{"stare enter", "stare update"}));
}

TEST(AnimSwap, AnInactiveAnimatorDoesNotAdvance) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.Run(10);
    // Only the component is disabled; the object is left alone and the world keeps stepping.
    w.animator->setEnabled(false);
    const float before = w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    w.Run(10);
    EXPECT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

}  // namespace
