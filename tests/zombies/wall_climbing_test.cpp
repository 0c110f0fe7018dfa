#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombie_level.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace {

using SpawnPosType = EnemySpawnController::SpawnPosType;

class WallClimbing : public ZombieLevel {
  protected:
    void SetUp() override {
        Load();
        StopSpawning();
    }
    MoveOnTheWalls* WallsAt(platform::Vec3 at, SpawnPosType type) {
        ZombieController* z = Release(at, type);
        platform::PhysicsWorld::Of(world).SyncTransforms();
        return z ? z->GetComponent<MoveOnTheWalls>() : nullptr;
    }
};

// Above the upper floor (top 4) and the ground floor (top 0): a ray that reaches only the upper floor
// aims there; one that reaches both aims at the second hit, the ground floor.
TEST_F(WallClimbing, ADescentAimsAtTheSecondFloorItsRayFinds) {
    struct Case {
        float distance;
        float targetY;
    };
    for (const Case c : {Case{5.0f, 4.0f}, Case{12.0f, 0.0f}}) {
        MoveOnTheWalls* walls = WallsAt({2.0f, 6.0f, 0.0f}, SpawnPosType::up);
        ASSERT_NE(walls, nullptr);
        walls->distance = c.distance;
        EXPECT_FALSE(walls->CheckIfTimeToWalk());
        EXPECT_NEAR(walls->targetPosition.y, c.targetY, 1e-3f) << "ray of " << c.distance;
        walls->gameObject().SetActive(false);
    }
}

// The target counts as passed only once the zombie is strictly beyond it.
TEST_F(WallClimbing, AnAscentStopsOnlyPastItsTarget) {
    MoveOnTheWalls* walls = WallsAt({-2.0f, 1.0f, 0.0f}, SpawnPosType::down);
    ASSERT_NE(walls, nullptr);
    EXPECT_FALSE(walls->CheckWall());
    const float bottomOfUpperFloor = 3.8f;
    EXPECT_NEAR(walls->targetPosition.y, bottomOfUpperFloor, 1e-3f);
    walls->transform().setPosition({-2.0f, walls->targetPosition.y, 0.0f});
    EXPECT_FALSE(walls->CheckWall());
    walls->transform().setPosition({-2.0f, bottomOfUpperFloor + 0.05f, 0.0f});
    EXPECT_TRUE(walls->CheckWall());
    EXPECT_EQ(walls->targetPosition, platform::Vec2{});
}

// A zombie spawned below the soldier's floor climbs up, lets go past the floor's edge and walks on it.
TEST_F(WallClimbing, AZombieFromBelowEndsWalkingOnTheSoldiersFloor) {
    ZombieController* z = Release({3.0f, -3.0f, 0.0f}, SpawnPosType::down);
    ASSERT_NE(z, nullptr);
    bool climbed = false;
    for (int i = 0; i < 60 * 8 && !(climbed && !z->IsClimbing()); ++i) {
        Frames(1);
        climbed = climbed || z->transform().position().y > -2.0f;
    }
    EXPECT_FALSE(z->IsClimbing()) << z->transform().position().y;
    Seconds(1.0f);
    EXPECT_NEAR(z->transform().position().y, 0.0f, 0.1f);
}

// Without a climbable wall behind it (above the back wall's top, within the zombies' reach of the
// soldier), a climbing zombie lets go and falls.
TEST_F(WallClimbing, AZombieOffTheWallLetsGo) {
    ZombieController* z = Release({10.0f, 11.0f, 0.0f}, SpawnPosType::up);
    ASSERT_NE(z, nullptr);
    Frames(10);
    EXPECT_FALSE(z->IsClimbing());
    EXPECT_LT(z->rigidBody->velocity().y, 0.0f);
}

// A zombie climbing down (upper floor top at 4 is its target) turns upward only when the soldier is
// above it and above that target; the reversal also drops the passed target.
TEST_F(WallClimbing, ADescentReversesOnlyForASoldierAboveItAndItsTarget) {
    struct Case {
        float playerY;
        bool reverses;
    };
    for (const Case c : {Case{0.0f, false}, Case{6.0f, false}, Case{9.0f, true}}) {
        MoveOnTheWalls* walls = WallsAt({3.0f, 8.0f, 0.0f}, SpawnPosType::up);
        ASSERT_NE(walls, nullptr);
        walls->distance = 5.0f;
        walls->targetPosition = {3.0f, 4.0f};
        walls->rigidBody->setVelocity({0.0f, -0.8f});
        LevelState::Of(world).soldierPosition = {1.0f, c.playerY, 0.0f};
        EXPECT_EQ(walls->CheckIfNeedToStop(), !c.reverses) << "soldier at " << c.playerY;
        EXPECT_EQ(walls->spawnPosType, c.reverses ? SpawnPosType::down : SpawnPosType::up) << c.playerY;
        if (c.reverses) {
            EXPECT_EQ(walls->targetPosition, platform::Vec2{}) << "4 lies below it: passed";
        }
        walls->gameObject().SetActive(false);
    }
}

// A zombie rising more than 3 above the soldier lets go when a floor lies within distance / 2.5 under
// it; nearer the soldier's height, or with no floor that close, it climbs on.
TEST_F(WallClimbing, ARiserHighAboveTheSoldierDropsOntoAFloorJustUnderIt) {
    struct Case {
        float y;
        float velocityY;
        float distance;
        bool drops;
    };
    // Upper floor top at 4, ground top at 0, soldier at 0; the ray is distance / 2.5 long.
    for (const Case c :
         {Case{5.0f, 0.8f, 5.0f, true}, Case{6.5f, 0.8f, 5.0f, false}, Case{5.0f, 0.0f, 5.0f, false},
          Case{3.0f, 0.8f, 10.0f, false}, Case{3.1f, 0.8f, 10.0f, true}}) {
        MoveOnTheWalls* walls = WallsAt({3.0f, c.y, 0.0f}, SpawnPosType::down);
        ASSERT_NE(walls, nullptr);
        walls->distance = c.distance;
        walls->rigidBody->setVelocity({0.0f, c.velocityY});
        LevelState::Of(world).soldierPosition = {1.0f, 0.0f, 0.0f};
        ZombieController* z = walls->owner.get();
        EXPECT_EQ(walls->CheckIfNeedToStop(), !c.drops) << "at " << c.y << " moving " << c.velocityY;
        EXPECT_EQ(z->IsClimbing(), !c.drops) << "at " << c.y << " moving " << c.velocityY;
        walls->gameObject().SetActive(false);
    }
}

}  // namespace
