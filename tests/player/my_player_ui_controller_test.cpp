/*
 * Checks that the controls held down on a soldier's object are passed on to the soldier each
 * frame, and that his death ends this. The tests set fields or call methods on the controls, step
 * the world through Frame and then read the soldier. Where no frame lies between, as in the Idle
 * test, the expectation sees only what the call itself did.
 */
#include "player/my_player_ui_controller.hpp"
#include "support/frames.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"

namespace {

using States = MyCharacterController::CharacterStates;

// A bare soldier in the air, with his controls on his object.
class HandOver : public ::testing::Test {
  protected:
    HandOver() {
        platform::PhysicsWorld::Of(world);
        platform::GameObject* o = world.CreateObject("soldier");
        // Without gravity or a floor he neither falls nor lands, so the crawl refusal below does
        // not depend on how many frames have run.
        o->AddComponent<platform::RigidBody2D>()->setGravityScale(0.0f);
        o->AddComponent<platform::BoxCollider2D>();
        soldier = o->AddComponent<MyPlayerController>();
        soldier->weaponInHand.maxBulletsInCartridge = 5;  // filled at his start
        controls = o->AddComponent<MyPlayerUIController>();
        // This frame runs his start, which fills the cartridge from the maximum set above. With no
        // rounds loaded, the request to fire would be refused.
        Frame();
    }
    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    MyPlayerController* soldier = nullptr;
    MyPlayerUIController* controls = nullptr;
};

TEST_F(HandOver, TheHeldStateReachesTheSoldierEveryFrame) {
    EXPECT_EQ(controls->player.get(), soldier);
    controls->MoveBack();
    controls->fireIsPressed = true;
    Frame();
    EXPECT_EQ(soldier->movementSettings.velocity.x, -1.0f);
    EXPECT_FALSE(soldier->movementSettings.facingRight);
    EXPECT_TRUE(soldier->isFiring);
    controls->crawlIsPressed = true;
    Frame();
    EXPECT_FALSE(soldier->IsCrawl()) << "refused again each frame: he is not on the ground";
}

TEST_F(HandOver, IdleStopsAndSetsTheIdleState) {
    controls->MoveForward();
    // Written directly, so that the IDLE checked below can only come from Idle().
    soldier->currentState = States::RUN;
    controls->Idle();
    EXPECT_EQ(controls->X, 0.0f);
    EXPECT_EQ(soldier->currentState, States::IDLE);
}

TEST_F(HandOver, AfterDeathHeldControlsHaveNoEffect) {
    controls->MoveForward();
    controls->fireIsPressed = true;
    Frame();
    // Neither forward nor fire is released here, so whatever stops him in the next frame comes
    // from the state alone.
    soldier->currentState = States::DEAD;
    Frame();
    EXPECT_FALSE(controls->enabled());
    EXPECT_FALSE(soldier->isFiring);
    EXPECT_EQ(soldier->movementSettings.velocity.x, 0.0f);
    Frame(3);
    EXPECT_EQ(soldier->movementSettings.velocity.x, 0.0f);
}

}  // namespace
