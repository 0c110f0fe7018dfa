/*
 * Checks supplies from the decision to drop them to their use: parachutes sent when the soldier
 * runs low, the crate that leaves an item, the item that pays out and vanishes, the samples that
 * count towards the mission, and the arrow that points to them. Two flags in the level state,
 * canSpawnAmmo and canSpawnHealth, tie these stages together: a drop lowers its flag, and an
 * expired parachute or a used item raises it again. Tests call the checks and trigger hooks
 * directly and step frames only where time matters.
 */
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include "../game/level_flow_fixture.hpp"
#include "camera/player_position.hpp"
#include "pickups/ammo_controller.hpp"
#include "pickups/collectible_controller.hpp"
#include "pickups/loot_controller.hpp"
#include "pickups/loot_pool.hpp"
#include "pickups/show_way.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scenes/template_library.hpp"
#include "player/my_player_controller.hpp"

namespace {

// The level of LevelFlowFixture with the shipped parachute and loot templates in its pool, a camera
// looking at the origin, and a soldier whose hooks are driven directly (only his numbers matter).
class PickupsTest : public LevelFlowFixture {
  protected:
    PickupsTest() {
        AddMainCamera();
        pool = world.FindObjectOfType<LootPool>();
        // One test holds two health items at the same time, so the pool is set to two of each
        // kind.
        pool->itemCount = 2;
        pool->ammoParachute = Prefab("ammo_parachute");
        pool->healthParachute = Prefab("health_parachute");
        pool->ammoLoot = Prefab("ammo_loot");
        pool->healthLoot = Prefab("health_loot");
        drop->spawnOffset = {1.0f, 3.0f, 0.0f};
        // Health at 100 stays clear of this threshold, so no health drop comes until a test lowers
        // it.
        drop->healthThreshold = 35;
        platform::GameObject* o = world.CreateObject("soldier");
        o->setTag("Player");
        soldierCollider = o->AddComponent<platform::BoxCollider2D>();
        soldier = o->AddComponent<MyPlayerController>();
        o->SetActive(false);
        stranger = world.CreateObject("zombie")->AddComponent<platform::BoxCollider2D>();
        Start(1, 2);
        controller->playerController = soldier;
        soldier->SetHealth(100);
        soldier->weaponInHand = {};
        // A high ceiling on the reserve leaves room for what an ammunition item adds. The seven
        // loaded bullets keep ammunition drops away until a test empties the cartridge.
        soldier->weaponInHand.maxBulletsInReserve = 500;
        soldier->weaponInHand.bulletsInCartridge = 7;
    }
    platform::Template Prefab(const std::string& name) { return {world.templates().Get(name), name}; }
    // Counts announcements in the trace since the test began, so a drop still counts after its
    // parachute has gone. Tests that loop compare the count before and after.
    int Drops(const char* kind) {
        int n = 0;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "airdrop" && line["kind"] == kind) ++n;
        return n;
    }
    // The pool's lists hold inactive objects too, so being in a list does not mean being in play.
    // Returns the first active one, or null when there is none.
    platform::GameObject* ActiveIn(const std::vector<platform::GameObject*>& list) {
        for (auto* o : list)
            if (o->activeInHierarchy()) return o;
        return nullptr;
    }
    // Asks for both kinds in turn, so a repeated call also shows that a drop already on its way
    // blocks a second of its kind.
    void Check() {
        drop->CheckAmmoState(soldier);
        drop->CheckHealthState(soldier);
    }

    LootPool* pool = nullptr;
    platform::BoxCollider2D* soldierCollider = nullptr;
    MyPlayerController* soldier = nullptr;
    platform::BoxCollider2D* stranger = nullptr;
};

TEST_F(PickupsTest, AnAmmunitionDropNeedsAnEmptyCartridgeAndReserveAndALivingSoldier) {
    struct Case {
        int loaded, reserve;
        bool dead;
        bool drop;
    };
    // The first three cases each break one condition: bullets in the cartridge, bullets in the
    // reserve, a dead soldier. Only the last, empty and alive, brings a drop.
    for (const Case& c : {Case{3, 0, false, false}, Case{0, 5, false, false}, Case{0, 0, true, false},
                          Case{0, 0, false, true}}) {
        // Raised again for each case, so that a refusal can come only from the case's own numbers
        // and not from a drop already out.
        LevelState::Of(world).canSpawnAmmo = true;
        soldier->weaponInHand.bulletsInCartridge = c.loaded;
        soldier->weaponInHand.bulletsInReserve = c.reserve;
        soldier->dead = c.dead;
        const int before = Drops("ammo");
        drop->CheckAmmoState(soldier);
        EXPECT_EQ(Drops("ammo") - before, c.drop ? 1 : 0) << c.loaded << " " << c.reserve << " " << c.dead;
    }
    platform::GameObject* chute = ActiveIn(pool->ammoParachuteList);
    ASSERT_NE(chute, nullptr);
    EXPECT_EQ(chute->transform().position(), soldier->transform().position() + drop->spawnOffset);
    EXPECT_FALSE(LevelState::Of(world).canSpawnAmmo);
    // He is still out of ammunition, so it is the lowered flag alone that stops a second
    // parachute.
    drop->CheckAmmoState(soldier);
    EXPECT_EQ(Drops("ammo"), 1) << "never two at once";
}

// A parachute never comes down behind an end of the level or a barricade (both DeadEnd), where he could
// not reach it: it comes down as far on his other side, or straight above him between two. Other walls
// (a building he climbs) leave it where it was.
TEST_F(PickupsTest, AParachuteComesDownOnTheSoldiersSideOfAnEndOfTheLevel) {
    struct Wall {
        float x;  // metres from the soldier
        const char* tag;
    };
    struct Case {
        const char* name;
        std::vector<Wall> walls;
        float x;  // where the parachute comes down, from the soldier
    };
    const platform::Vec3 at{4.0f, 0.0f, 0.0f};
    const float ahead = drop->spawnOffset.x;
    // The drop point is 1 m ahead. An end at 0.6 m, half a metre thick, covers 0.35 to 0.85 and so
    // stands between him and the point, which flips to -1. An end at 2.5 m lies beyond the point
    // and changes nothing. With ends at 0.6 and -0.6 both sides are closed and the point moves to
    // 0.
    for (const Case& c : {Case{"open ground", {}, ahead}, Case{"an end ahead", {{0.6f, "DeadEnd"}}, -ahead},
                          Case{"an end past the point", {{ahead + 1.5f, "DeadEnd"}}, ahead},
                          Case{"a wall of a building ahead", {{0.6f, "Ground"}}, ahead},
                          Case{"ends on both sides", {{0.6f, "DeadEnd"}, {-0.6f, "DeadEnd"}}, 0.0f}}) {
        std::vector<platform::GameObject*> made;
        for (const Wall& w : c.walls) {
            platform::GameObject* o = world.CreateObject("wall");
            o->setTag(w.tag);
            o->transform().setPosition(at + platform::Vec3{w.x, 0.0f, 0.0f});
            // Ten metres tall and centred at his height, the wall reaches 5 m up, above the 3 m at
            // which the parachute appears.
            o->AddComponent<platform::BoxCollider2D>()->setSize({0.5f, 10.0f});
            made.push_back(o);
        }
        // A step after the walls are made and another after they are destroyed keep each case to
        // its own walls: the query must see the new colliders and none left from the case before.
        Step(1);
        const platform::Vec3 expected = at + platform::Vec3{c.x, drop->spawnOffset.y, 0.0f};
        EXPECT_EQ(drop->DropPoint(at), expected) << c.name;
        for (platform::GameObject* o : made)
            world.Destroy(o);
        Step(1);
    }
}

// The same for a drop that comes: the soldier out of ammunition against the level's end.
TEST_F(PickupsTest, AnAmmunitionDropForASoldierAtTheLevelsEndComesDownBeforeIt) {
    platform::GameObject* end = world.CreateObject("end");
    end->setTag("DeadEnd");
    end->transform().setPosition({0.6f, 0.0f, 0.0f});
    end->AddComponent<platform::BoxCollider2D>()->setSize({0.5f, 10.0f});
    Step(1);
    LevelState::Of(world).canSpawnAmmo = true;
    soldier->weaponInHand.bulletsInCartridge = 0;
    soldier->weaponInHand.bulletsInReserve = 0;
    drop->CheckAmmoState(soldier);
    platform::GameObject* chute = ActiveIn(pool->ammoParachuteList);
    ASSERT_NE(chute, nullptr);
    const platform::Vec3 me = soldier->transform().position();
    // Only x changes sign: with the soldier at the origin the parachute appears at (-1, 3, 0)
    // instead of (1, 3, 0).
    const platform::Vec3 before =
        me + platform::Vec3{-drop->spawnOffset.x, drop->spawnOffset.y, drop->spawnOffset.z};
    EXPECT_EQ(chute->transform().position(), before);
}

TEST_F(PickupsTest, RifleAndShotgunDropsStopAtTheMissionsAllowance) {
    LevelState::Of(world).weaponInHand = WeaponType::rifle;
    soldier->weaponInHand.bulletsInCartridge = 0;
    for (int i = 0; i < 4; ++i) {
        // Raised before each try, so that the allowance and not a drop still out is what ends the
        // series: four tries, two drops.
        LevelState::Of(world).canSpawnAmmo = true;
        drop->CheckAmmoState(soldier);
    }
    EXPECT_EQ(Drops("ammo"), 2) << "the mission grants the rifle two";
    EXPECT_EQ(LevelState::Of(world).spawnWeaponType, WeaponType::rifle);
    // This number counts down, from the two granted to zero, and holds what is left of the
    // allowance.
    EXPECT_EQ(missions->rifleAmmoDropped, 0);
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    // The flag needs no raising here: the last rifle try was refused, and a refused try leaves it
    // up.
    drop->CheckAmmoState(soldier);
    EXPECT_EQ(Drops("ammo"), 3) << "the pistol's drops are unlimited";
}

TEST_F(PickupsTest, AHealthDropComesStrictlyBelowTheThreshold) {
    // Exactly the threshold, which is not yet low enough; one point less is.
    soldier->SetHealth(35);
    Check();
    EXPECT_EQ(Drops("health"), 0);
    soldier->SetHealth(34);
    Check();
    Check();
    EXPECT_EQ(Drops("health"), 1);
    EXPECT_NE(ActiveIn(pool->healthParachuteList), nullptr);
}

TEST_F(PickupsTest, AnUntouchedParachuteExpiresAndRearmsItsKind) {
    soldier->SetHealth(10);
    Check();
    platform::GameObject* chute = ActiveIn(pool->healthParachuteList);
    ASSERT_NE(chute, nullptr);
    const float life = chute->GetComponent<LootController>()->timeToDestroy;
    // Back to full health, so that no new drop is due when the flag comes up again and lowers it
    // before the check.
    soldier->SetHealth(100);
    // Stops two frames short of the parachute's lifetime, and the four frames below end two frames
    // past it. A life of 10 s, for example, would be checked at 598 and 602 frames.
    Step(static_cast<int>(life * 60.0f) - 2);
    EXPECT_TRUE(chute->activeSelf());
    EXPECT_FALSE(LevelState::Of(world).canSpawnHealth);
    Step(4);
    EXPECT_FALSE(chute->activeSelf());
    EXPECT_TRUE(LevelState::Of(world).canSpawnHealth);
}

TEST_F(PickupsTest, TouchingAParachuteLeavesItsLootWhereTheCrateWas) {
    soldier->SetHealth(10);
    Check();
    platform::GameObject* chute = ActiveIn(pool->healthParachuteList);
    ASSERT_NE(chute, nullptr);
    auto* loot = chute->GetComponent<LootController>();
    loot->OnTriggerEnter(*stranger);
    EXPECT_FALSE(loot->worked) << "only characters open crates";
    // Read before the touch, because opening the crate switches it off and puts the item in its
    // place.
    const platform::Vec3 crateAt = chute->transform().GetChild(0)->position();
    loot->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(loot->worked);
    EXPECT_FALSE(chute->transform().GetChild(0)->gameObject().activeSelf()) << "the crate is gone";
    platform::GameObject* item = ActiveIn(pool->healthLootList);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), crateAt);
    // Ending an opened parachute leaves the flag down, unlike one that expired untouched.
    // Otherwise a second drop could come while the item from the first still lies there.
    loot->DestroyMe();
    EXPECT_FALSE(LevelState::Of(world).canSpawnHealth) << "the item re-arms, not the parachute";
}

// A health item gives its value once, re-arms its kind as its blink starts and is gone 0.6 s later.
TEST_F(PickupsTest, AHealthItemGivesItsValueOnceThenBlinksAndGoes) {
    // Lowered by hand, as a real drop would have done, since this item comes straight from the
    // pool without a parachute.
    LevelState::Of(world).canSpawnHealth = false;
    platform::GameObject* item = pool->getLootItem(CollectibleType::heath);
    ASSERT_NE(item, nullptr);
    auto* c = item->GetComponent<CollectibleController>();
    soldier->SetHealth(20);
    c->OnTriggerEnter(*stranger);
    EXPECT_EQ(soldier->Health(), 20);
    c->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(soldier->Health(), 20 + c->value);
    EXPECT_TRUE(LevelState::Of(world).canSpawnHealth);
    c->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(soldier->Health(), 20 + c->value) << "nothing more during the blink";
    platform::SpriteRenderer* picture = c->render.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->enabled()) << "the blink starts hidden";
    // Seven frames, about 0.12 s, reach a visible phase of the blink. The 30 after them make 37 in
    // all, just past the 36 frames that 0.6 s takes.
    Step(7);
    EXPECT_TRUE(picture->enabled());
    Step(30);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ((*world.trace().Last("pickup"))["kind"], "health");
}

TEST_F(PickupsTest, AnAmmunitionItemGivesTheAmountOfTheWeaponInHandToTheWeaponItWasDroppedFor) {
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    // Two separate settings are in play: the weapon in hand decides the amount, and the weapon the
    // drop was made for receives it. Both are the pistol here, so the reserve in his hand grows
    // from zero by the mission's pistol amount.
    LevelState::Of(world).spawnWeaponType = WeaponType::pistol;
    platform::GameObject* item = pool->getLootItem(CollectibleType::ammo);
    ASSERT_NE(item, nullptr);
    auto* c = item->GetComponent<CollectibleController>();
    EXPECT_EQ(c->render->sprite, resources->ammoPistol);
    c->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(soldier->weaponInHand.bulletsInReserve, mission.pistolAmmoCountLootBox);
    EXPECT_EQ(c->value, mission.pistolAmmoCountLootBox);
}

TEST_F(PickupsTest, AnItemOffScreenGoesAfterItsTimeAndOneInViewStays) {
    platform::GameObject* far = pool->getLootItem(CollectibleType::heath);
    platform::GameObject* near = pool->getLootItem(CollectibleType::heath);
    ASSERT_TRUE(far && near);
    // At 60 m this item is far outside the camera's view, while the one at 1 m is inside it.
    far->transform().setPosition({60.0f, 0.0f, 0.0f});
    near->transform().setPosition({1.0f, 0.0f, 0.0f});
    LevelState::Of(world).canSpawnHealth = false;
    const float wait = far->GetComponent<CollectibleController>()->timeToDestroy;
    // The extra 0.8 s covers the 0.6 s blink that follows the wait, with 0.2 s to spare.
    Step(static_cast<int>((wait + 0.8f) * 60.0f));
    EXPECT_FALSE(far->activeSelf());
    EXPECT_TRUE(LevelState::Of(world).canSpawnHealth);
    EXPECT_TRUE(near->activeSelf()) << "seen in time, it stays";
}

TEST_F(PickupsTest, ASampleCountsOnceEvenIfEnteredTwice) {
    platform::GameObject* o = world.Instantiate(*world.templates().Get("virus_sample"));
    auto* sample = o->GetComponent<ExampleController>();
    sample->OnTriggerEnter(*stranger);
    EXPECT_EQ(missions->collectedExamples, 0);
    sample->OnTriggerEnter(*soldierCollider);
    // The first touch has already switched the sample off, but a direct call still reaches the
    // hook, so the sample itself has to remember that it was counted.
    sample->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(missions->collectedExamples, 1);
    EXPECT_FALSE(o->activeSelf());
    // The level was started with two samples to collect, hence one of two.
    EXPECT_EQ(samples->text, u"1/2");
}

// ----------------------------------------------------------------------------------- the sample pointer

class ShowWayTest : public PickupsTest {
  protected:
    platform::GameObject* SampleAt(platform::Vec3 at) {
        platform::GameObject* o = world.CreateObject("sample");
        // The tag marks the object as a sample for the pointer, so no sample component is needed.
        // Each test places its samples before it creates the pointer.
        o->setTag("VirusSample");
        o->transform().setPosition(at);
        return o;
    }
};

TEST_F(ShowWayTest, TheNearestActiveSampleWinsAndTheFirstOfEquals) {
    // The distances are 3, 3 and 1 m. The order matters for the tie: once the nearest is switched
    // off, the earlier of the two at 3 m must win.
    std::vector<ShowWay::Item> items{SampleAt({-3, 0, 0}), SampleAt({3, 0, 0}), SampleAt({1, 0, 0})};
    EXPECT_EQ(ShowWay::GetClosestEnemy(items, {0, 0, 0}), items[2].get());
    items[2]->SetActive(false);
    EXPECT_EQ(ShowWay::GetClosestEnemy(items, {0, 0, 0}), items[0].get()) << "the first of two at 3 m";
    items[0]->SetActive(false);
    items[1]->SetActive(false);
    EXPECT_EQ(ShowWay::GetClosestEnemy(items, {0, 0, 0}), nullptr);
    EXPECT_EQ(ShowWay::GetClosestEnemy({}, {0, 0, 0}), nullptr);
}

TEST_F(ShowWayTest, TheArrowSnapsAtFullSpeedAndHidesOnceTheGoalIsDone) {
    platform::GameObject* arrow = world.CreateObject("arrow");
    arrow->setTag("Arrow");
    arrow->transform().setPosition({0.0f, 4.0f, 0.0f});
    SampleAt({4.0f, 0.0f, 0.0f});
    auto* way = world.CreateObject("pointer")->AddComponent<ShowWay>();
    // A frame lasts 1/60 s, so a speed of 60 covers the whole turn in a single frame and the angle
    // can be checked at once.
    way->speed = 60.0f;
    Step();
    // From the sample (4, 0) to the arrow (0, 4) is 135 degrees; the tip (-x) then points at the sample.
    EXPECT_NEAR(arrow->transform().rotation(), 135.0f, 0.01f);
    missions->exampleMissionCompleted = true;
    Step();
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(way->enabled());
}

// With pointsToHelicopter, the samples done, the arrow stays and turns towards the helicopter, until the
// soldier is aboard.
TEST_F(ShowWayTest, OnceTheSamplesAreInTheArrowShowsTheWayToTheHelicopter) {
    platform::GameObject* arrow = world.CreateObject("arrow");
    arrow->setTag("Arrow");
    arrow->transform().setPosition({0.0f, 4.0f, 0.0f});
    SampleAt({4.0f, 0.0f, 0.0f});
    platform::GameObject* helicopter = world.CreateObject("helicopter");
    helicopter->setTag("Helicopter");
    helicopter->transform().setPosition({-4.0f, 0.0f, 0.0f});
    auto* way = world.CreateObject("pointer")->AddComponent<ShowWay>();
    way->speed = 60.0f;
    // Without this flag the finished samples would hide the arrow, as in the test above.
    way->pointsToHelicopter = true;
    Step();
    EXPECT_NEAR(arrow->transform().rotation(), 135.0f, 0.01f) << "at the sample first";
    missions->exampleMissionCompleted = true;
    // One frame is enough both to change the goal and to turn from 135 back to 45 degrees, again
    // because of the speed of 60.
    Step();
    EXPECT_TRUE(arrow->activeSelf());
    // From the helicopter (-4, 0) to the arrow (0, 4) is 45 degrees.
    EXPECT_NEAR(arrow->transform().rotation(), 45.0f, 0.01f) << "at the helicopter";
    soldier->inHelicopter = true;
    Step();
    EXPECT_FALSE(arrow->activeSelf()) << "aboard, nothing left to show";
    EXPECT_FALSE(way->enabled());
}

TEST_F(ShowWayTest, AtLowSpeedTheArrowTurnsPartOfTheWay) {
    platform::GameObject* arrow = world.CreateObject("arrow");
    arrow->setTag("Arrow");
    arrow->transform().setPosition({0.0f, 4.0f, 0.0f});
    SampleAt({4.0f, 0.0f, 0.0f});
    auto* way = world.CreateObject("pointer")->AddComponent<ShowWay>();
    // 6 times 1/60 s is 0.1, and a tenth of the 135 degrees from the arrow's starting angle of 0
    // is 13.5.
    way->speed = 6.0f;
    Step();
    EXPECT_NEAR(arrow->transform().rotation(), 13.5f, 0.5f) << "a tenth of the turn in one frame";
}

}  // namespace
