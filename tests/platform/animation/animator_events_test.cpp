/*
 * Plays animation controllers for a set number of frames and checks which clip events and sprite
 * frames come out. Each test builds its own AnimWorld, sets a controller before it writes
 * parameters or layer weights, and moves time on with Run, whose frames last 1/60 s unless a
 * length is passed. Fired events end up as text lines in the probe component, in firing order, and
 * sprite frames as the pointer held by the object's renderer.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"
#include "platform/core/log.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

using platform::Animator;

struct StepCase {
    float dt;     // seconds a frame
    int frames;   // frames * dt = 3.9 s
    float speed;  // "blinkSpeed"
    int blinks;   // Open loops every 0.5 s / speed with its event at 0.25 s of each pass
};

class AnimEventSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnimEventSteps, AnEventFiresOncePerLoopWhateverTheFrameStep) {
    const StepCase& c = GetParam();
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetFloat("blinkSpeed", c.speed);
    w.Run(c.frames, c.dt);
    EXPECT_EQ(w.probe->Count("blink 1"), c.blinks);
    EXPECT_EQ(static_cast<int>(w.probe->lines.size()), c.blinks) << "no other event fired";
}

// Long frames must catch up on several passes at once. With 1.3 s frames at speed 2 the clip moves
// 2.6 s a frame, so the three frames owe 5, 5 and 6 events.
INSTANTIATE_TEST_SUITE_P(AnimSteps, AnimEventSteps,
                         ::testing::Values(StepCase{1.0f / 60.0f, 234, 1.0f, 8}, StepCase{0.05f, 78, 1.0f, 8},
                                           StepCase{0.3f, 13, 1.0f, 8}, StepCase{1.3f, 3, 1.0f, 8},
                                           StepCase{1.0f / 60.0f, 234, 2.0f, 16},
                                           StepCase{1.3f, 3, 2.0f, 16}));

TEST(AnimEvents, ANonLoopingClipFiresItsEventsOncePerEntryEvenAtALongFrame) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.Run(1);
    w.animator->SetTrigger("close");
    w.Run(1, 0.1f);
    EXPECT_EQ(w.probe->Count("shut"), 1) << "the event at 0 s fires on entry";
    w.Run(1, 0.05f);
    EXPECT_EQ(w.probe->Count("shut"), 1);
    w.Run(1, 0.1f);  // 0.25 s: the one pass is over
    w.Run(1);        // exit time: back to Open
    ASSERT_TRUE(w.In("Open"));
    w.animator->SetTrigger("close");
    // This frame is ten times the 0.2 s clip, yet it adds a single event, because a clip that does
    // not loop has one pass per entry.
    w.Run(1, 2.0f);
    EXPECT_EQ(w.probe->Count("shut"), 2);
}

TEST(AnimEvents, AWeightZeroLayerRunsItsStatesButFiresNoEventsUntilItsWeightIsRaised) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetFloat("blinkSpeed", 0.0f);  // the base layer stands still and fires nothing
    w.animator->SetInteger("mood", 3);
    w.Run(60);
    EXPECT_TRUE(w.In("Wink", 1)) << "the muted layer's state machine runs";
    EXPECT_EQ(w.probe->Count("blink 2"), 0);

    // Events passed while the layer was muted are not made up for: the second of muted play adds
    // nothing to the count below. As 1.5 s is a whole number of passes, the phase reached by then
    // does not matter either.
    w.animator->SetLayerWeight(1, 1.0f);
    w.Run(90);  // 1.5 s: five passes of the 0.3 s Wink clip
    EXPECT_EQ(w.probe->Count("blink 2"), 5);
    EXPECT_EQ(w.probe->Count("blink 1"), 0);
}

TEST(AnimEvents, AnEventCallsEveryComponentThatHasTheOperationWithItsArgument) {
    AnimWorld w;
    auto* twin = w.object->AddComponent<AnimProbeTwin>();
    w.animator->SetController(w.Make("say", R"({"layers": [{"name": "L", "entry": "S", "states": [
        {"name": "S", "clip": {"length": 1, "events": [{"time": 0.5, "call": "Blink", "int": 7},
                                                       {"time": 0.6, "call": "Say", "text": "hi"}]}}]}]})"));
    w.Run(60);
    EXPECT_EQ(w.probe->lines, (std::vector<std::string>{"blink 7", "say hi"}));
    EXPECT_EQ(twin->blinks, 1);
}

TEST(AnimEvents, AnEventNoComponentHandlesLogsOneErrorLine) {
    AnimWorld w;
    w.object->AddComponent<AnimProbeTwin>();
    w.animator->SetController(
        w.Make("nope", R"({"clips": {"c": {"length": 1, "events": [{"time": 0.5, "call": "Nope"}]}},
        "layers": [{"name": "L", "entry": "S", "states": [{"name": "S", "clip": "c"}]}]})"));
    platform::LogCapture log;
    w.Run(60);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::error);
    EXPECT_EQ(log.lines()[0].text,
              "animation event 'Nope' of clip 'c': no component of 'eye' has this operation");
}

TEST(AnimEvents, ClipFramesSetTheSpriteOnTheObjectsRendererOnWeightedLayersOnly) {
    AnimWorld w;
    // The asset store takes ownership of the sprites; the test keeps plain pointers and compares
    // identity, so empty sprites are enough.
    const auto* a = w.world.assets().Put("anim_test_a", std::make_unique<platform::Sprite>());
    const auto* b = w.world.assets().Put("anim_test_b", std::make_unique<platform::Sprite>());
    const auto* c = w.world.assets().Put("anim_test_c", std::make_unique<platform::Sprite>());
    auto* renderer = w.object->AddComponent<platform::SpriteRenderer>();
    w.animator->SetController(w.Make("frames", R"({"layers": [
        {"name": "Body", "entry": "Walk", "states": [{"name": "Walk", "loop": true, "clip": {"length": 0.5,
            "frames": [{"time": 0, "sprite": "anim_test_a"}, {"time": 0.25, "sprite": "anim_test_b"}]}}]},
        {"name": "Arms", "weight": 0, "entry": "Aim", "states": [{"name": "Aim", "clip": {"length": 1,
            "frames": [{"time": 0, "sprite": "anim_test_c"}]}}]}]})"));
    w.Run(1);
    EXPECT_EQ(renderer->sprite, a);
    w.Run(18);  // 0.317 s
    EXPECT_EQ(renderer->sprite, b);
    w.Run(12);  // 0.517 s: the loop wrapped
    EXPECT_EQ(renderer->sprite, a);
    // Aim has been playing at weight 0 all along, and its single frame at 0 s still holds, so the
    // sprite changes without a restart.
    w.animator->SetLayerWeight(1, 1.0f);
    w.Run(1);
    EXPECT_EQ(renderer->sprite, c) << "the last weighted layer wins";
}

}  // namespace
