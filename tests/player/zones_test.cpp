/*
 * Checks two kinds of trigger zone: one that forbids crawling by setting a flag on the soldier,
 * and a one-way platform that switches its collider on or off. The enter and exit hooks are called
 * directly with a collider, and the physics never has to produce a contact. The platform judges by
 * the soldier's position in LevelState, so that has to be written before the enter hook is called.
 */
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include "camera/player_position.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/cant_crawl_here.hpp"
#include "player/my_player_controller.hpp"
#include "player/platform_controller.hpp"

namespace {

// The zones' hooks driven directly with the soldier's collider, so each rule is seen on its own.
class Zones : public ::testing::Test {
  protected:
    Zones() {
        platform::PhysicsWorld::Of(world);
        platform::GameObject* o = world.CreateObject("soldier");
        o->SetActive(false);  // only his flags matter here
        soldierCollider = o->AddComponent<platform::BoxCollider2D>();
        soldier = o->AddComponent<MyPlayerController>();
        // A collider with no soldier on its object, for checking that the zones ignore other
        // bodies.
        stranger = world.CreateObject("crate")->AddComponent<platform::BoxCollider2D>();
    }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::BoxCollider2D* soldierCollider = nullptr;
    MyPlayerController* soldier = nullptr;
    platform::BoxCollider2D* stranger = nullptr;
};

TEST_F(Zones, ANoCrawlZoneMarksAStandingSoldierFromEnteringToLeaving) {
    auto* zone = world.CreateObject("zone")->AddComponent<CantCrawlHere>();
    zone->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(soldier->noCrawlArea);
    zone->OnTriggerExit(*soldierCollider);
    EXPECT_FALSE(soldier->noCrawlArea);
}

TEST_F(Zones, ASoldierWhoCrawlsInIsNeverMarked) {
    auto* zone = world.CreateObject("zone")->AddComponent<CantCrawlHere>();
    // Set before the enter hook, since his posture on entering decides whether he is marked.
    soldier->movementSettings.isCrawling = true;
    zone->OnTriggerEnter(*soldierCollider);
    EXPECT_FALSE(soldier->noCrawlArea) << "standing up inside and crawling again is granted";
    zone->OnTriggerEnter(*stranger);
    zone->OnTriggerExit(*stranger);
    EXPECT_FALSE(soldier->noCrawlArea);
}

class OneWayPlatform : public Zones {
  protected:
    OneWayPlatform() {
        platform::GameObject* o = world.CreateObject("platform");
        // The origin at y 2 is the height that the approaches below are measured against.
        o->transform().setPosition({0.0f, 2.0f, 0.0f});
        // The collider that gets switched sits on a child, apart from the controller whose hooks
        // are called.
        platform::GameObject* solid = world.CreateObject("solid", &o->transform());
        controller = o->AddComponent<PlatformController>();
        controller->col = solid->AddComponent<platform::BoxCollider2D>();
        // Switched off beforehand, so that a solid platform after the step proves the controller
        // turned it on itself.
        controller->col->setEnabled(false);
        world.Step(1.0f / 60.0f);
    }
    // The soldier's object is never moved; the shared position alone tells the platform where he
    // is.
    void EnterFrom(platform::Vec3 soldierAt) {
        LevelState::Of(world).soldierPosition = soldierAt;
        controller->OnTriggerEnter(*soldierCollider);
    }
    bool Solid() const { return controller->col->enabled(); }
    PlatformController* controller = nullptr;
};

TEST_F(OneWayPlatform, ItStartsSolid) {
    EXPECT_TRUE(Solid());
}

struct Approach {
    const char* name;
    platform::Vec3 soldierAt;
    bool solid;
};

class PlatformApproach : public OneWayPlatform, public ::testing::WithParamInterface<Approach> {};

// The answer is taken from the collider right after the enter hook, without a frame in between.
TEST_P(PlatformApproach, OnlyASoldierStrictlyAboveTheOriginFindsItSolid) {
    EnterFrom(GetParam().soldierAt);
    EXPECT_EQ(Solid(), GetParam().solid);
}

// Against the origin at y 2, a soldier at 2.8 is above and finds it solid, while 1.0 and exactly
// 2.0 do not count as above. At 2.000001 he is higher by only a millionth, which is treated as no
// height at all, so a plain y comparison would fail the last case.
INSTANTIATE_TEST_SUITE_P(Zones, PlatformApproach,
                         ::testing::Values(Approach{"FromAbove", {0.5f, 2.8f, 0.0f}, true},
                                           Approach{"FromBelow", {0.0f, 1.0f, 0.0f}, false},
                                           Approach{"FromTheSideAtItsHeight", {-1.5f, 2.0f, 0.0f}, false},
                                           Approach{"TooCloseToTell", {0.0f, 2.000001f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OneWayPlatform, JumpingUpThroughItAndFallingBackLeavesItPassableUntilReEnteredFromAbove) {
    EnterFrom({0.0f, 1.0f, 0.0f});  // jumping up from below
    EXPECT_FALSE(Solid());
    // Only the shared position changes and no hook is called: the choice is made on entering and
    // is not revised while he is inside.
    LevelState::Of(world).soldierPosition = {0.0f, 3.0f, 0.0f};  // above it now, still inside the zone
    EXPECT_FALSE(Solid());
    controller->OnTriggerExit(*soldierCollider);
    EXPECT_FALSE(Solid());
    EnterFrom({0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(Solid());
    controller->OnTriggerExit(*soldierCollider);
    EXPECT_FALSE(Solid()) << "leaving makes it passable";
}

TEST_F(OneWayPlatform, OtherBodiesDoNotChangeIt) {
    // Below the origin, so a crate mistaken for the soldier would make the platform passable on
    // entering, and again on leaving.
    LevelState::Of(world).soldierPosition = {0.0f, 0.0f, 0.0f};
    controller->OnTriggerEnter(*stranger);
    controller->OnTriggerExit(*stranger);
    EXPECT_TRUE(Solid());
}

}  // namespace
