/*
 * Checks how the level camera follows the soldier sideways. The fixture builds a world whose scene
 * controller points at the soldier; each test then creates a camera and moves it with fixed steps
 * of 0.02 s. The checks read the camera's position as well as its target and lerp fields, so both
 * the path and the arithmetic behind it are pinned down.
 */
#include "level/camera_move.hpp"

#include <gtest/gtest.h>

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/my_player_controller.hpp"

namespace {

// A level controller whose soldier is a bare (inactive) object, and a camera that starts after it.
class CameraMoveTest : public ::testing::Test {
  protected:
    CameraMoveTest() {
        platform::PhysicsWorld::Of(world);
        scene = world.CreateObject("SceneController")->AddComponent<SceneController>();
        Step();
        soldier = world.CreateObject("soldier");
        soldier->SetActive(false);
        scene->playerController = soldier->AddComponent<MyPlayerController>();
    }
    // Place the soldier first if the test depends on the starting target: the zero-length step
    // runs the start hook, which aims from where he stands at that moment.
    CameraMove* Camera(platform::Vec3 at) {
        platform::GameObject* camera = world.CreateObject("camera");
        camera->transform().setPosition(at);
        auto* move = camera->AddComponent<CameraMove>();
        world.Step(0.0f);  // start hooks only
        return move;
    }
    // One physics step per frame.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            world.Step(0.02f);
    }
    float CameraX(const CameraMove* move) const { return move->transform().position().x; }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    SceneController* scene = nullptr;
    platform::GameObject* soldier = nullptr;
};

TEST_F(CameraMoveTest, StartAimsAheadOfTheSoldierWithoutMoving) {
    soldier->transform().setPosition({4.0f, 2.0f, 0.0f});
    CameraMove* move = Camera({0.0f, 1.0f, -10.0f});
    EXPECT_EQ(move->playerObject.get(), soldier);
    // Only x comes from the soldier, 4 + 1.5 of offset; y and z stay the camera's own.
    EXPECT_EQ(move->currTargetPosition, (platform::Vec3{5.5f, 1.0f, -10.0f}));
    EXPECT_EQ(move->currLerpDistance, 1.0f);
    EXPECT_EQ(CameraX(move), 0.0f);
}

TEST_F(CameraMoveTest, EachStepClosesAFifthOfTheDistanceAndNeverOvershoots) {
    soldier->transform().setPosition({10.0f, 0.0f, 0.0f});
    CameraMove* move = Camera({0.0f, 3.0f, -10.0f});
    const float target = 11.5f;
    float previous = CameraX(move);
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_GT(CameraX(move), previous);
        EXPECT_LE(CameraX(move), target);
        previous = CameraX(move);
    }
    // Each step leaves 0.8 of the gap, so after ten 0.8^10 = 0.107 of the 11.5 m remains and the
    // camera is near 10.27.
    EXPECT_NEAR(CameraX(move) / target, 1.0f - std::pow(0.8f, 10.0f), 1e-4f) << "about 89 % covered";
    Step(200);
    EXPECT_NEAR(CameraX(move), target, 1e-3f);
    EXPECT_LE(CameraX(move), target);
}

TEST_F(CameraMoveTest, TheCameraNeverMovesVertically) {
    CameraMove* move = Camera({0.0f, 3.0f, -10.0f});
    for (int i = 0; i < 20; ++i) {
        soldier->transform().setPosition(
            {0.3f * static_cast<float>(i), -2.0f + 0.5f * static_cast<float>(i), 0.0f});
        Step();
        EXPECT_EQ(move->transform().position().y, 3.0f);
        EXPECT_EQ(move->transform().position().z, -10.0f);
    }
}

TEST_F(CameraMoveTest, ASoldierExactlyAtTheCameraHoldsItStillWithoutItsOffset) {
    soldier->transform().setPosition({2.0f, 1.0f, 0.0f});
    // Same x and y as the soldier; the 10 m between them in z does not count. With the offset
    // applied the camera would drift towards 3.5.
    CameraMove* move = Camera({2.0f, 1.0f, -10.0f});
    Step(5);
    EXPECT_EQ(CameraX(move), 2.0f);
    EXPECT_EQ(move->currLerpDistance, 1.2f) << "held, then one step's speed added";
}

TEST_F(CameraMoveTest, StoppingHoldsTheCameraOnlyUntilTheNextStep) {
    soldier->transform().setPosition({10.0f, 0.0f, 0.0f});
    CameraMove* move = Camera({0.0f, 0.0f, -10.0f});
    Step(3);
    const float before = CameraX(move);
    move->stopTrackingPlayer();
    EXPECT_EQ(move->currTargetPosition, move->transform().position());
    Step();
    // Three steps bring it to about 5.61, and the next adds a fifth of the remaining 5.89, giving
    // about 6.79.
    EXPECT_NEAR(CameraX(move), before + 0.2f * (11.5f - before), 1e-4f) << "tracking resumed";
}

TEST_F(CameraMoveTest, TheOffsetIsAuthored) {
    soldier->transform().setPosition({0.0f, 0.0f, 0.0f});
    // The 5 m of height matters: at the soldier's exact x and y the camera would be held, as in
    // the test above, and the offset would not show.
    CameraMove* move = Camera({0.0f, 5.0f, -10.0f});
    move->offsetX = -2.0f;
    Step(300);
    EXPECT_NEAR(CameraX(move), -2.0f, 1e-3f);
}

}  // namespace
