/*
 * Plays the loaded level's hazards from the outside: barrels, a mine, a grenade, a crate bomb, a
 * trap, a barricade and drifting debris. Each test finds its objects by name or type, moves the
 * soldier or another object into place where needed, then steps frames and checks component state,
 * trace events and sounds. Frame counts assume 60 frames a second. A blast set off by another
 * blast is traced before the one that caused it, so the order of events shows how they nest.
 */
#include <cmath>
#include "game/level_state.hpp"

#include "combat/dead_end_controller.hpp"
#include "combat/environment_damage_controller.hpp"
#include "combat/explosives_controller.hpp"
#include "combat/garbage_controller.hpp"
#include "combat/grenade_controller.hpp"
#include "combat/mine_controller.hpp"
#include "combat/trap_controller.hpp"
#include "explosives_level.hpp"
#include "game/resources_controller.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombies/zombie_controller.hpp"

namespace {

using platform::Key;

// Read from the level's own registry, so the expected health follows the tuning instead of a
// number copied here.
int Blast(platform::World& world) {
    return ResourcesController::Of(world).grenadeDamage;
}

TEST_F(ExplosivesLevel, ShotBarrelBlowsAndSetsOffTheOneBesideIt) {
    // A zero here would make the remainder taken from the zombie's health below a division by
    // zero.
    ASSERT_GT(Blast(world), 0);
    auto* a = Named("BarrelA").GetComponent<ExplosivesController>();
    auto* b = Named("BarrelB").GetComponent<ExplosivesController>();
    auto* zombie = Named("ZombieByBarrels").GetComponent<ZombieController>();
    // Close enough to the first barrel to be caught in its blast, not in the second's.
    Place(soldier->gameObject(), -7.7f, 0.0f);
    Frame();
    Hold(Key::lctrl);
    // Fires for at most 120 frames, two seconds, and stops at the frame in which the barrel goes,
    // so a barrel that never breaks fails the assertion instead of hanging the test.
    for (int i = 0; i < 120 && a->gameObject().activeSelf(); ++i)
        Frame();
    Release(Key::lctrl);
    ASSERT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(a->health, 0);
    EXPECT_EQ(b->health, 0);

    // The second barrel's blast runs inside the first's, so it ends, and is traced, first.
    const auto blasts = Events("explosion");
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ((*blasts[0])["kind"], "barrel");
    EXPECT_NEAR((*blasts[0])["x"].get<double>(), -4.6, 1e-4);
    EXPECT_NEAR((*blasts[1])["x"].get<double>(), -6.0, 1e-4);
    // The same frame number shows that the second barrel went within the first blast and not on a
    // later step.
    EXPECT_EQ((*blasts[0])["frame"], (*blasts[1])["frame"]);

    // Full damage, no falloff: the soldier once, the zombie once per collider in each blast.
    EXPECT_EQ(soldier->health, 100 - Blast(world));
    EXPECT_LT(zombie->health, 100);
    // The number of blows depends on the zombie's colliders, so the loss need only be a whole
    // multiple of the blast. Were the blast 45, a health of 55 or 10 would pass and 60 would fail.
    EXPECT_EQ((100 - zombie->health) % Blast(world), 0) << zombie->health;
    EXPECT_EQ(SoundCount("explosion"), 2);
    Frame(30);
    EXPECT_EQ(Events("explosion").size(), 2u);  // spent barrels never blow again
}

TEST_F(ExplosivesLevel, ZombiesWalkOverTheMineButTheSoldierSetsItOffUnderOne) {
    platform::GameObject& mine = Named("Mine");
    platform::GameObject& zombieObject = Named("ZombieOnMine");
    auto* zombie = zombieObject.GetComponent<ZombieController>();
    Frame(20);
    EXPECT_TRUE(mine.activeSelf());
    EXPECT_FALSE(mine.GetComponent<MineController>()->worked);
    // The zombie back on the mine, and the soldier stepping in.
    Place(zombieObject, 1.0f, 0.0f);
    Place(soldier->gameObject(), 0.9f, 0.0f);
    Frame(3);
    EXPECT_FALSE(mine.activeSelf());
    const auto blasts = Events("explosion");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ((*blasts[0])["kind"], "mine");
    // A lower bound, because a target with several colliders can be counted more than once; the
    // same goes for the zombie's health below.
    EXPECT_GE((*blasts[0])["hit"].get<int>(), 2);
    EXPECT_EQ(soldier->health, 100 - Blast(world));
    EXPECT_LE(zombie->health, 100 - Blast(world));
}

TEST_F(ExplosivesLevel, GrenadeKnocksOnTheGroundAndBlowsOnItsFuse) {
    platform::GameObject& grenade = Named("Grenade");
    auto* fuse = grenade.GetComponent<GrenadeController>();
    EXPECT_EQ(grenade.layer(), fuse->layerInactive);
    // The waits add up around a three second fuse: 0.4 s is past arming, 2.8 s is still before the
    // blast and 3.1 s is after it.
    Seconds(0.4f);
    EXPECT_EQ(grenade.layer(), fuse->layerActive);
    Seconds(2.4f);
    EXPECT_TRUE(grenade.activeSelf());
    EXPECT_GE(SoundCount("grenade_impact"), 1);
    // It came off the step onto the floor.
    EXPECT_LT(grenade.transform().position().y, 0.3f);
    Seconds(0.3f);
    EXPECT_FALSE(grenade.activeSelf());
    // Its blast reaches the mine it rolled up to, which goes with it, inside the grenade's blast.
    const auto blasts = Events("explosion");
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ((*blasts[0])["kind"], "mine");
    EXPECT_EQ((*blasts[1])["kind"], "grenade");
    // The tolerance is a little more than one frame, which is about 0.017 s.
    EXPECT_NEAR((*blasts[1])["time"].get<double>(), 3.0, 0.02);
    EXPECT_FALSE(Named("Mine").activeSelf());
}

TEST_F(ExplosivesLevel, AShotCrateBombBlowsAMomentLaterAndBreaksTheWindowAboveIt) {
    platform::GameObject& crate = Named("CrateBomb");
    auto* windows = Named("Windows").GetComponent<EnvironmentDamageController>();
    Place(soldier->gameObject(), 4.6f, 0.0f);
    Frame();
    Hold(Key::lctrl);
    // A short press is enough: the bomb needs one hit, and the loop below waits out its delay with
    // the trigger released.
    Frame(2);
    Release(Key::lctrl);
    for (int i = 0; i < 60 && crate.activeSelf(); ++i)
        Frame();
    ASSERT_FALSE(crate.activeSelf());
    const auto blasts = Events("explosion");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ((*blasts[0])["kind"], "crate_bomb");
    EXPECT_TRUE(windows->worked);
    EXPECT_TRUE(windows->windowsSprites[0]->activeSelf());
    EXPECT_EQ(SoundCount("break_window"), 1);
}

TEST_F(ExplosivesLevel, TrapBreaksItsTimeAfterTheSoldierStepsOnIt) {
    platform::GameObject& trap = Named("Trap");
    auto* controller = trap.GetComponent<TrapController>();
    Place(soldier->gameObject(), 12.0f, 0.4f);
    // Stays -1 until the trap first reports the step, so the assertion after the loop also catches
    // a soldier who never landed on it.
    int steppedAt = -1;
    for (int i = 0; i < 30 && steppedAt < 0; ++i) {
        Frame();
        if (controller->worked) steppedAt = i;
    }
    ASSERT_GE(steppedAt, 0);
    EXPECT_EQ(SoundCount("block_hit"), 1);
    // timeToBreak is 0.8 s: 48 frames.
    Frame(46);
    EXPECT_TRUE(controller->block->activeSelf());
    // Between -0.1 and 0.3 the soldier is still held up by the block.
    EXPECT_NEAR(soldier->transform().position().y, 0.1f, 0.2f);
    Frame(3);
    EXPECT_FALSE(controller->block->activeSelf());
    EXPECT_FALSE(controller->grating->activeSelf());
    EXPECT_TRUE(controller->effect->activeSelf());
    EXPECT_EQ(SoundCount("block_smash"), 1);
    Seconds(1.0f);
    EXPECT_LT(soldier->transform().position().y, -1.0f);  // down in the pit
}

TEST_F(ExplosivesLevel, BarricadeWearsThroughItsPhasesThenLetsTheSoldierThrough) {
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    platform::GameObject& barricade = Named("Barricade");
    auto* wall = barricade.GetComponent<DeadEndController>();
    Place(soldier->gameObject(), 13.8f, 0.0f);
    Seconds(0.5f);  // the camera comes round
    Hold(Key::lctrl);
    // Gives the soldier up to six seconds of fire and stops at the phase that opens the way.
    for (int i = 0; i < 60 * 6 && wall->currentDamagePhase < 3; ++i)
        Frame();
    Release(Key::lctrl);
    ASSERT_EQ(wall->currentDamagePhase, 3);
    std::vector<int> phases;
    for (const auto* e : Events("barricade"))
        phases.push_back((*e)["phase"].get<int>());
    // The pistol takes 10 a hit from 100.
    EXPECT_EQ(phases, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_FALSE(wall->renders[1]->gameObject().activeSelf());
    EXPECT_FALSE(wall->ownCollider->enabled());
    Hold(Key::right);
    Seconds(2.0f);
    Release(Key::right);
    // The soldier began at 13.8, so passing 17 means walking through where the barricade stood.
    EXPECT_GT(soldier->transform().position().x, 17.0f);
}

TEST_F(ExplosivesLevel, DebrisDriftsAndTheHelicopterBlowsEachPieceAwayOnce) {
    Seconds(1.5f);
    std::vector<GarbageController*> pieces;
    world.FindObjectsOfType(pieces);
    ASSERT_GE(pieces.size(), 2u);
    GarbageController* piece = pieces.front();
    auto* body = piece->rigidBody.get();
    const float drift = body->velocity().magnitude();
    EXPECT_GT(drift, 0.3f);
    platform::GameObject& wind = Named("HelicopterWind");
    const platform::Vec3 at = piece->transform().position();
    wind.transform().setPosition(at);
    Frame(2);
    ASSERT_TRUE(piece->metHelicopter());
    const float blown = body->velocity().magnitude();
    // The wind multiplies the speed the piece already had, by about five to eight times. A drift
    // of 0.5 must end between 2.45 and 4.05.
    EXPECT_GE(blown, drift * 4.9f);
    EXPECT_LE(blown, drift * 8.1f);
    // Out of the wind and back in: no second push.
    wind.transform().setPosition({30.0f, 3.0f, 0.0f});
    Frame(2);
    // The position is read again because the piece has kept flying since the first push.
    wind.transform().setPosition(piece->transform().position());
    Frame(2);
    // A second push would multiply the speed again, far outside this five per cent.
    EXPECT_NEAR(body->velocity().magnitude(), blown, blown * 0.05f);
}

}  // namespace
