/*
 * Checks the frame rate label, the shaking object, the falling screen streaks and the camera's
 * shake and flash. The small effects run in an empty world with fixed frame times, so positions
 * and lifetimes can be worked out by hand. The camera effect is tested in the explosives level,
 * where blasts and a zombie's bite set it off. The last test covers lookups that find nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/camera_effect.hpp"
#include "camera/fps.hpp"
#include "camera/screen_effect.hpp"
#include "camera/screen_lane.hpp"
#include "camera/shake_effect.hpp"
#include "combat/explosives_level.hpp"
#include "game/resources_controller.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "zombies/zombie_controller.hpp"

namespace {

TEST(FrameRateOverlay, FormatsMillisecondsAndFramesPerSecondAndSurvivesZero) {
    // Zero seconds must give 0 fps and not a division by zero. For 0.016 s the rate is about 62.5
    // and is expected as 62.
    const std::pair<float, std::string> cases[] = {{0.0f, "0.0 ms (0 fps)"},
                                                   {1.0f / 60.0f, "16.7 ms (60 fps)"},
                                                   {0.016f, "16.0 ms (62 fps)"},
                                                   {0.1f, "100.0 ms (10 fps)"},
                                                   {0.5f, "500.0 ms (2 fps)"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(fps::Format(seconds), text) << seconds;
}

TEST(FrameRateOverlay, LabelSizeFollowsTheScreenHeight) {
    // The expected values fit 4 and 2 percent of the height with the fraction cut off: 1080 gives
    // 43.2 and 21.6, so 43 and 21.
    EXPECT_EQ(fps::FontSize(1080), 43);
    EXPECT_EQ(fps::LabelHeight(1080), 21);
    EXPECT_EQ(fps::FontSize(720), 28);
    EXPECT_EQ(fps::LabelHeight(720), 14);
}

TEST(FrameRateOverlay, TheAverageMovesATenthOfTheWayEachFrameAndStaysPutWhilePaused) {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    auto* overlay = world.CreateObject("fps")->AddComponent<fps>();
    world.Step(0.1f);
    // The first frame gives 0 + (0.1 - 0) * 0.1 = 0.01, the second 0.01 + (0.1 - 0.01) * 0.1 =
    // 0.019.
    EXPECT_NEAR(overlay->deltaTime, 0.01f, 1e-6f);
    world.Step(0.1f);
    EXPECT_NEAR(overlay->deltaTime, 0.019f, 1e-6f);
    world.time().timeScale = 0.0f;
    // With the time scale at 0 each frame counts as 0 seconds and takes a tenth off the average.
    // About 94 frames bring 0.019 below the tolerance, so 400 are plenty.
    for (int i = 0; i < 400; ++i)
        world.Step(0.1f);
    EXPECT_NEAR(overlay->deltaTime, 0.0f, 1e-6f);
    // Only the milliseconds are compared, since the average may be a tiny remainder and not an
    // exact zero, which leaves the fps part open.
    EXPECT_EQ(fps::Format(overlay->deltaTime).substr(0, 6), "0.0 ms");
}

TEST(ShakeEffect, AlternatesBetweenItsTwoPlacesEvenWithNoDelay) {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::GameObject* o = world.CreateObject("shaker");
    o->transform().setPosition({1.0f, 2.0f, 0.0f});
    auto* shake = o->AddComponent<ShakeEffect>();
    shake->offset = {0.5f, 0.0f, 0.0f};
    world.Step(1.0f / 60.0f);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        // The place is read before each step. The step above has already moved the object to 1 +
        // 0.5, so the list begins with 1.5.
        xs.push_back(o->transform().position().x);
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(xs, (std::vector<float>{1.5f, 1.0f, 1.5f, 1.0f}));
}

class StreakTest : public ::testing::Test {
  protected:
    StreakTest() {
        platform::GameObject* holder = world.CreateObject("streaks");
        // Inactive until a test wakes it, so the delay, the spawn point and the lanes are all set
        // before the generator first runs.
        holder->SetActive(false);
        generator = holder->AddComponent<ScreenEffect>();
        generator->delay = 0.5f;
        platform::GameObject* spawn = world.CreateObject("spawn");
        spawn->transform().setPosition({0.0f, 5.0f, 0.0f});
        generator->spawnPos = spawn;
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* lane = world.CreateObject("lane" + std::to_string(i));
            lane->SetActive(false);
            auto* streak = lane->AddComponent<ScreenLane>();
            streak->delay = 1.2f;
            streak->speed = 2.0f;
            generator->laneList.push_back(lane);
        }
    }
    int Out() const {
        int n = 0;
        for (const auto& lane : generator->laneList)
            n += lane->activeSelf();
        return n;
    }
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    ScreenEffect* generator = nullptr;
};

TEST_F(StreakTest, TheFirstFreeStreakIsHandedOutAndNoneWhenAllAreOut) {
    // No frame passes between the calls, so getLane itself has to mark a lane as taken.
    EXPECT_EQ(generator->getLane(), generator->laneList[0].get());
    EXPECT_EQ(generator->getLane(), generator->laneList[1].get());
    EXPECT_EQ(generator->getLane(), nullptr);
}

TEST_F(StreakTest, StreaksStartAtTheSpawnSlideDownAndFreeThemselves) {
    generator->gameObject().SetActive(true);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(Out(), 1);
    platform::GameObject* first = generator->laneList[0].get();
    // 15 frames of 1/60 s are 0.25 s; at a speed of 2 the streak falls 0.5, from 5 to 4.5.
    for (int i = 0; i < 15; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_NEAR(first->transform().position().y, 5.0f - 2.0f * 0.25f, 1e-3f);
    // A new streak every 0.5 s, each living 1.2 s: with two, some turns find none free.
    int most = 0;
    int firstLife = 0;
    bool firstGone = false;
    for (int i = 0; i < 60 * 4; ++i) {
        world.Step(1.0f / 60.0f);
        most = std::max(most, Out());
        // Counts only the first life: the same lane is handed out again later, and firstGone keeps
        // those frames out.
        if (!firstGone && first->activeSelf()) ++firstLife;
        if (!first->activeSelf()) firstGone = true;
    }
    EXPECT_EQ(most, 2);
    // The 16 are the frames stepped before the loop, 1 + 15; the whole life is 1.2 * 60 = 72
    // frames.
    EXPECT_NEAR(16 + firstLife, 72, 1);  // 1.2 s from its start
}

TEST_F(ExplosivesLevel, EveryBlastShakesTheCameraAndSoundsOnceAndTheViewComesBack) {
    CameraEffect* effect = LevelCameraEffect(world);
    ASSERT_NE(effect, nullptr);
    const platform::Vec3 rest = effect->transform().position();
    effect->Effect();
    effect->Effect();  // two in one frame: two sounds
    Frame();
    EXPECT_EQ(SoundCount("explosion"), 2);
    EXPECT_NE(effect->shakeOffset, (platform::Vec2{0.0f, 0.0f}));
    Seconds(0.5f);
    EXPECT_EQ(effect->shakeOffset, (platform::Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(effect->transform().position().y, rest.y, 1e-4f);
}

TEST_F(ExplosivesLevel, ABiteFlashesTheScreen) {
    CameraEffect* effect = LevelCameraEffect(world);
    ASSERT_NE(effect, nullptr);
    platform::Animator* flash = effect->flashAnim.get();
    ASSERT_NE(flash, nullptr);
    // The state at rest is remembered, and any other state counts as a flash, so the test needs no
    // state name.
    const int clear = flash->GetCurrentAnimatorStateInfo(0).shortNameHash;
    // A zombie at the soldier's side bites.
    platform::GameObject& zombie = Named("ZombieByBarrels");
    Place(zombie, soldier->transform().position().x + 0.6f, 0.0f);
    int flashedAt = -1;
    // Waits for the bite for at most 240 frames and stops at the first change. flashedAt stays -1
    // if no flash came.
    for (int i = 0; i < 240 && flashedAt < 0; ++i) {
        Frame();
        if (flash->GetCurrentAnimatorStateInfo(0).shortNameHash != clear) flashedAt = i;
    }
    ASSERT_GE(flashedAt, 0);
    EXPECT_LT(soldier->health, 100);
}

TEST(CameraEffectLookup, NoCameraOrNoEffectIsNoEffect) {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    EXPECT_EQ(LevelCameraEffect(world), nullptr);
    world.CreateObject("camera")->AddComponent<platform::Camera>();
    EXPECT_EQ(LevelCameraEffect(world), nullptr);
    // Belongs to no object in the world. Both calls pass simply by returning, so neither may rely
    // on a camera or an overlay.
    CameraEffect lose;
    lose.Flash();  // unattached and without an overlay: nothing
    lose.ShakeX(1.0f);
}

}  // namespace
