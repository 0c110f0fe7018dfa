#include "game/level_state.hpp"
#include "soldier_level_fixture.hpp"

#include "level/camera_move.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/camera.hpp"

namespace {

using platform::Key;

TEST_P(SoldierLevel, HoldingRightForTwoSecondsRunsHimRightAtHisSpeed) {
    const float x0 = Position().x;
    Hold(Key::right);
    Seconds(2.0f);
    Release(Key::right);
    const float run = Position().x - x0;
    // 3.5 m/s for two seconds, less the first frame of hand-over.
    EXPECT_GT(run, 6.5f);
    EXPECT_LT(run, 7.1f);
    EXPECT_TRUE(soldier->movementSettings.facingRight);
    EXPECT_GT(soldier->transform().localScale().x, 0.0f);
}

TEST_P(SoldierLevel, TheCameraFollowsHimWithItsOffsetAndKeepsItsHeight) {
    platform::Camera* camera = platform::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<CameraMove>();
    ASSERT_NE(follow, nullptr);
    const float y0 = camera->transform().position().y;
    Hold(Key::right);
    Seconds(2.0f);
    Release(Key::right);
    Seconds(1.0f);  // the easing catches up once he stands
    EXPECT_NEAR(camera->transform().position().x, Position().x + follow->offsetX, 0.05f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, y0);
}

TEST_P(SoldierLevel, HoldingLeftTurnsHimAndTheWallStopsHim) {
    Hold(Key::left);
    Seconds(4.0f);
    EXPECT_FALSE(soldier->movementSettings.facingRight);
    EXPECT_LT(soldier->transform().localScale().x, 0.0f);
    // The wall's right face is at x -5.6 and his body is 0.5 m wide.
    EXPECT_NEAR(Position().x, -5.35f, 0.05f);
}

TEST_P(SoldierLevel, SpaceJumpsAndHeLandsOnTheGroundLayer) {
    Seconds(0.5f);
    ASSERT_TRUE(soldier->IsGrounded());
    const float y0 = Position().y;
    Hold(Key::space);
    Frame();
    Release(Key::space);
    float top = y0;
    bool sawAirLayer = false;
    for (int i = 0; i < 90; ++i) {
        Frame();
        top = std::max(top, Position().y);
        sawAirLayer = sawAirLayer || soldier->gameObject().layer() == soldier->playerInAir;
    }
    EXPECT_GT(top - y0, 1.0f);
    EXPECT_LT(top - y0, 2.0f);
    EXPECT_TRUE(sawAirLayer);
    EXPECT_TRUE(soldier->IsGrounded());
    EXPECT_NEAR(Position().y, y0, 0.05f);
    EXPECT_EQ(soldier->gameObject().layer(), soldier->playerOnTheGround);
    EXPECT_EQ(soldier->health, 100);
}

// Stands him on a ledge whose right edge is at x, then walks him off it to the floor (top at y 0).
class SoldierOnALedge : public SoldierLevel {
  protected:
    void StepOffLedgeAt(float x, float top) {
        // Placed there as if the level had started with him on it (his start hook notes where he stands).
        soldier->transform().setPosition({x - 0.8f, top + 0.05f, 0.0f});
        LevelState::Of(world).lastGroundPosition = Position();
        Seconds(0.5f);
        ASSERT_TRUE(soldier->IsGrounded());
        ASSERT_NEAR(LevelState::Of(world).lastGroundPosition.y, top, 0.06f);
        Hold(Key::right);
        Seconds(0.6f);
        Release(Key::right);
        Seconds(2.5f);
    }
};

TEST_P(SoldierOnALedge, SteppingOffHigherThanTheDeathHeightKills) {
    StepOffLedgeAt(27.5f, 6.5f);
    EXPECT_TRUE(soldier->dead);
    EXPECT_LE(soldier->health, 0);
    EXPECT_EQ(world.trace().Count("player_dead"), 1);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
}

TEST_P(SoldierOnALedge, SteppingOffBelowTheDeathHeightIsSafe) {
    StepOffLedgeAt(33.5f, 5.5f);
    EXPECT_FALSE(soldier->dead);
    EXPECT_EQ(soldier->health, 100);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_EQ(soldier->gameObject().layer(), soldier->playerOnTheGround);
}

TEST_P(SoldierLevel, WalkingIntoFireCostsFiveAndTheTraceShowsIt) {
    Hold(Key::left);
    Seconds(1.2f);
    Release(Key::left);
    EXPECT_EQ(soldier->health, 95);
    const nlohmann::json* last = world.trace().Last("player_health");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ((*last)["health"], 95);
}

// One instantiation for every SoldierLevel test of the program (soldier_weapons_test.cpp's too).
INSTANTIATE_TEST_SUITE_P(Seeds, SoldierLevel, kSoldierLevelSeeds);
INSTANTIATE_TEST_SUITE_P(Seeds, SoldierOnALedge, kSoldierLevelSeeds);

}  // namespace
