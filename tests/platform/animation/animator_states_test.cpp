/*
 * Checks how states, parameters and layers are looked up by name or hash, what the current state
 * reports about itself, and what is logged when a lookup fails. Most tests load the "test_blink"
 * controller, with layer 0 "Base" and layer 1 "Overlay". Those that count log lines start the
 * capture after the controller is set, so that just the calls under test are counted. A failed
 * lookup must leave the animator as it was.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"
#include "platform/core/log.hpp"

namespace {

using platform::Animator;

TEST(AnimStates, TheNameHashIsThirtyTwoBitFnv1a) {
    // Other code stores these ids; the function must never change.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("")), 2166136261u);
    // Each byte is XORed into the hash, which is then multiplied by the 32-bit FNV prime, modulo
    // 2^32. The empty name above therefore gives the starting value itself.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("foobar")), 0xbf9cf968u);
}

struct HasStateCase {
    int layer;
    const char* name;
    bool has;
};

class AnimHasState : public ::testing::TestWithParam<HasStateCase> {};

TEST_P(AnimHasState, AStateIsFoundByItsShortNameOrItsFullPathOnItsOwnLayer) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    EXPECT_EQ(w.animator->HasState(GetParam().layer, Animator::StringToHash(GetParam().name)),
              GetParam().has);
}

// The layer index limits the search even for a full path, and an index outside the controller's
// two layers, such as 2 or -1, gives false.
INSTANTIATE_TEST_SUITE_P(AnimNames, AnimHasState,
                         ::testing::Values(HasStateCase{0, "Open", true}, HasStateCase{0, "Base.Open", true},
                                           HasStateCase{0, "Overlay.Open", false},
                                           HasStateCase{0, "Wink", false}, HasStateCase{1, "Wink", true},
                                           HasStateCase{1, "Overlay.Wink", true},
                                           HasStateCase{1, "Base.Wink", false},
                                           HasStateCase{2, "Open", false}, HasStateCase{-1, "Open", false}));

TEST(AnimStates, TheCurrentStateReportsBothHashesAndItsTiming) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.Run(15);  // 0.25 s into the 0.5 s loop
    const auto info = w.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Open"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base.Open"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);
    // The new speed shows without running a frame: 0.5 s at speed 2 is 0.25 s.
    w.animator->SetFloat("blinkSpeed", 2.0f);
    EXPECT_FLOAT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).length, 0.25f)
        << "seconds at the state's speed";
}

TEST(AnimStates, PlayingAnUnknownStateLogsTheLineAndChangesNothing) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    // Six frames put the state 0.1 s into its 0.5 s loop, so an unwanted restart would show as a
    // changed normalizedTime.
    w.Run(6);
    const auto before = w.animator->GetCurrentAnimatorStateInfo(0);
    platform::LogCapture log;

    w.animator->Play("Nowhere");
    w.animator->Play("Wink", 0);  // exists, but on another layer

    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator does not have state: Nowhere"), 1);
    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator does not have state: Wink"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
    const auto after = w.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(after.fullPathHash, before.fullPathHash);
    EXPECT_EQ(after.normalizedTime, before.normalizedTime);
    EXPECT_TRUE(w.In("NONE", 1));
}

TEST(AnimStates, PlayOnAnyLayerFindsTheFirstLayerWithTheStateAndStartsAtTheGivenTime) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    // Layer -1 means a search through the layers, and the start time is in passes, not seconds:
    // 0.5 is halfway through the clip.
    w.animator->Play("Overlay.Wink", -1, 0.5f);
    EXPECT_TRUE(w.In("Wink", 1));
    EXPECT_TRUE(w.In("Open", 0));
    EXPECT_FLOAT_EQ(w.animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
}

TEST(AnimStates, UnknownParametersAndLayersAreReportedNotFatal) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    platform::LogCapture log;
    w.animator->SetFloat("nope", 1.0f);
    w.animator->SetFloat("awake", 1.0f);  // a bool
    w.animator->SetLayerWeight(5, 1.0f);
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator parameter 'awake' is a bool, not a float"),
              1);
    EXPECT_EQ(log.count(platform::LogLevel::error, "The animator does not have layer: 5"), 1);
    // The write of the wrong type was dropped, so the bool keeps its default of true.
    EXPECT_TRUE(w.animator->GetBool(Animator::StringToHash("awake")));
}

// Without a controller, setters do nothing and log nothing, while Play still reports the state it
// cannot find.
TEST(AnimStates, WithoutAControllerParametersAreIgnoredQuietlyAndStatesAreReported) {
    AnimWorld w;
    platform::LogCapture log;
    w.animator->SetBool("IsFiring", true);
    w.animator->SetLayerWeight(1, 1.0f);
    w.Run(3);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(w.animator->HasState(0, Animator::StringToHash("Idle")));
    w.animator->Play("Idle");
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "The animator does not have state: Idle"));
}

}  // namespace
