/*
 * Pins down when a source counts as playing, by counting frames against clips of 30 and 60 frames.
 * Most checks come in pairs, one frame or half a clip before the expected end and then at it. The
 * voice count of the audio system is read beside isPlaying() where a voice could be left behind.
 * No back end is chosen here, so the tests rest on the play state alone.
 */
#include <gtest/gtest.h>

#include "audio_fixture.hpp"

namespace {

using platform::AudioListener;

// A 0.5 s sound lasts 30 frames of 1/60 s of unscaled time, whatever the time scale.
struct Scale {
    const char* name;
    float timeScale;
};
// Joins the fixture's world to one row of the table, so that each time scale gets a fresh world.
class OneShotOnUnscaledTime : public AudioTest, public ::testing::WithParamInterface<Scale> {};

TEST_P(OneShotOnUnscaledTime, SoundsForItsClipLength) {
    world.time().timeScale = GetParam().timeScale;
    source->PlayOneShot(half);
    EXPECT_TRUE(source->isPlaying()) << "playing from the call on";
    // 29 frames are about 0.483 s, just short of the end; the next one completes 0.5 s.
    Run(29);
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_FALSE(source->isPlaying());
}

// The rows' names become part of the test names, where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(AudioSource, OneShotOnUnscaledTime,
                         ::testing::Values(Scale{"normal", 1.0f}, Scale{"slow", 0.25f},
                                           Scale{"stopped", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, ListenerPauseHoldsAOneShotWhereItIs) {
    source->PlayOneShot(half);
    Run(15);
    AudioListener::pause = true;
    Run(120);
    EXPECT_TRUE(source->isPlaying()) << "a paused sound has not ended";
    AudioListener::pause = false;
    // 15 frames before the pause and 14 after make 29; the 120 paused ones must not count.
    Run(14);
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndTheSourcePlaysUntilTheLastEnds) {
    source->PlayOneShot(second);
    // The first one-shot covers frames 0 to 60 and the second 30 to 90, so at 60 just one is left
    // and at 90 none.
    Run(30);
    source->PlayOneShot(second);
    Run(30);
    EXPECT_TRUE(source->isPlaying()) << "the second one-shot still sounds";
    Run(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
}

TEST_F(AudioTest, PlayedClipEndsUnlessItLoops) {
    source->clip = half;
    source->Play();
    Run(30);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // 600 frames are 10 s, and 10 / 0.5 = 20 passes. The check of the time allows for the rounding
    // of so many added steps.
    Run(600);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-3f) << "600 frames are 20 whole passes of the clip";

    source->loop = false;  // the pass under way finishes
    Run(15);
    EXPECT_TRUE(source->isPlaying());
    Run(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipButLeavesOneShotsSounding) {
    source->clip = second;
    source->Play();
    source->PlayOneShot(second);
    Run(30);
    source->clip = half;
    // The clip now runs from frame 30 to 60, and the one-shot, started at 0 with 60 frames, ends
    // at 60 as well. At 45 both are counted; had the first clip survived the restart there would
    // be three.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Run(15);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot runs to its own end";
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 2);
    Run(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StopEndsTheClipAndEveryOneShot) {
    source->clip = second;
    source->loop = true;
    source->Play();
    source->PlayOneShot(second);
    source->PlayOneShot(half);
    // Five frames are fewer than either clip has, so it is Stop that ends all three voices.
    Run(5);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
}

TEST_F(AudioTest, PauseHoldsTheSourceUntilUnPause) {
    source->clip = half;
    source->Play();
    Run(10);
    source->Pause();
    // Unlike a sound held by the listener's pause, a source paused by itself does not report
    // playing.
    EXPECT_FALSE(source->isPlaying());
    Run(100);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 10.0f / 60.0f, 1e-4f);
    // 10 frames had passed before the pause, so 20 of the 30 are left.
    Run(20);
    EXPECT_FALSE(source->isPlaying());
}

// Each way of taking a source out of the scene silences it at once.
struct Removal {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*remove)(platform::World&, platform::GameObject&, platform::AudioSource&);
};
class SourceRemoval : public AudioTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(SourceRemoval, StopsEverythingItPlays) {
    source->clip = second;
    source->loop = true;
    source->Play();
    source->PlayOneShot(half);
    GetParam().remove(world, *object, *source);
    // Checked before any step: the removal itself must end the voices, not the next update.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
    // Further steps must not bring the looping clip back.
    Run(2);
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AudioSource, SourceRemoval,
    ::testing::Values(Removal{"deactivated", [](platform::World&, platform::GameObject& o,
                                                platform::AudioSource&) { o.SetActive(false); }},
                      Removal{"disabled", [](platform::World&, platform::GameObject&,
                                             platform::AudioSource& s) { s.setEnabled(false); }},
                      Removal{"parentDeactivated",
                              [](platform::World& w, platform::GameObject& o, platform::AudioSource&) {
                                  // The object stays active itself; only its new parent is
                                  // switched off, and that must silence the source as well.
                                  platform::GameObject* parent = w.CreateObject("parent");
                                  o.transform().SetParent(&parent->transform(), false);
                                  parent->SetActive(false);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, DestroyedSourceLeavesNoVoiceBehind) {
    source->clip = second;
    source->loop = true;
    source->Play();
    source->PlayOneShot(half);
    world.Destroy(object);
    // Destruction is judged after a step. From here on only the count is read, as `object` and
    // `source` may no longer be used.
    Run(1);
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
}

TEST_F(AudioTest, InactiveSourcePlaysNothing) {
    object->SetActive(false);
    source->clip = half;
    source->Play();
    source->PlayOneShot(half);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(platform::AudioSystem::Of(world).voiceCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakePlaysTheClipOnEveryActivation) {
    platform::GameObject* music = world.CreateObject("music");
    // Inactive before the component is added, so that clip and loop are set by the time activation
    // starts the sound.
    music->SetActive(false);
    auto* s = music->AddComponent<platform::AudioSource>();
    s->clip = second;
    s->loop = true;
    music->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    music->SetActive(false);
    // The second activation starts the clip from its beginning instead of resuming it.
    music->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, MissingClipPlaysNothing) {
    // The fixture gives the source no clip, so Play has nothing to start.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
