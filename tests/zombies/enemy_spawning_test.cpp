#include <algorithm>
#include <map>
#include "game/level_state.hpp"

#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "zombie_level.hpp"

namespace {

class EnemySpawning : public ZombieLevel {
  protected:
    void SetUp() override { Load(); }
};

// Easy difficulty on mission 0: cap 2 at first, limit 4, one zombie per step every 3 to 6 s after a
// first step at 1 s, and the cap rises by one every 10 s.
TEST_F(EnemySpawning, ZombiesComeAtTheMissionsPaceUnderAGrowingCap) {
    EXPECT_EQ(pool().itemList.size(), 5u);  // maxEnemyLimit + 1
    std::vector<double> spawnTimes;
    std::map<int, int> capAt;  // second -> cap
    for (int second = 0; second < 40; ++second) {
        capAt[second] = spawner().maxEnemyCountAlive;
        soldier().health = 100;  // bitten to death he would end the level, and the spawning with it
        Seconds(1.0f);
        EXPECT_LE(spawner().enemyCountAlive, spawner().maxEnemyCountAlive);
        EXPECT_EQ(spawner().enemyCountAlive, static_cast<int>(ActiveZombies().size()));
    }
    for (const auto& line : world.trace().captured())
        if (line["event"] == "zombie_spawned") spawnTimes.push_back(line["time"].get<double>());
    ASSERT_GE(spawnTimes.size(), 4u);
    EXPECT_NEAR(spawnTimes[0], 1.0, 0.02);
    EXPECT_EQ(capAt[0], 2);
    EXPECT_EQ(capAt[11], 3);
    EXPECT_EQ(capAt[21], 4);
    EXPECT_EQ(capAt[39], 4);
    EXPECT_EQ(spawner().maxEnemyCountAlive, 4);
}

TEST_F(EnemySpawning, TheCapRisesOnTheFirstFrameAfterTheIntervalAndTheTimerRestarts) {
    EnemySpawnController& s = spawner();
    s.increaseEnemyByTime = false;
    s.maxEnemyCountAlive = 2;
    s.enemyLimitInScene = 3;
    s.timeInGame = s.interval;
    s.IncreaseMaxEnemy();  // adds this frame's time: now past the interval
    EXPECT_EQ(s.maxEnemyCountAlive, 3);
    EXPECT_EQ(s.timeInGame, 0.0f);
    s.timeInGame = s.interval * 2;
    s.IncreaseMaxEnemy();
    EXPECT_EQ(s.maxEnemyCountAlive, 3) << "at the limit";
    EXPECT_GT(s.timeInGame, s.interval * 2);
}

// Zombies from above and from below: side 1 is always 2 to the left, side 0 is 2 to 4 to the right.
TEST_F(EnemySpawning, SpawnPointsLieBesideTheSoldierAboveOrBelow) {
    const platform::Vec3 player = LevelState::Of(world).soldierPosition;
    int up = 0, down = 0;
    for (int i = 0; i < 200; ++i) {
        const platform::Vec2 p = spawner().ChooseSpawnPosition();
        const float dx = p.x - player.x;
        EXPECT_TRUE(dx == -2.0f || dx == 2.0f || dx == 3.0f || dx == 4.0f) << dx;
        if (spawner().spawnPoseType == EnemySpawnController::SpawnPosType::up) {
            ++up;
            EXPECT_FLOAT_EQ(p.y, player.y + 6.0f);
        } else {
            ++down;
            EXPECT_FLOAT_EQ(p.y, player.y - 3.0f);
        }
    }
    EXPECT_GT(up, 60);
    EXPECT_GT(down, 60);
}

// Beside an end of the level (or a barricade) no zombie comes behind it, where it could never reach the
// soldier and would hold its place under the cap for good: it comes as far on his other side; between two
// ends, straight above or below him. A wall farther than the farthest spawn point changes nothing.
TEST_F(EnemySpawning, NoZombieComesBehindAnEndOfTheLevel) {
    struct Case {
        const char* name;
        std::vector<float> ends;   // metres from the soldier
        std::vector<float> sides;  // where zombies may come, from him
    };
    const platform::Vec3 player = LevelState::Of(world).soldierPosition;
    for (const Case& c : {Case{"an end on the right", {1.0f}, {-2.0f, -3.0f, -4.0f}},
                          Case{"an end on the left", {-1.0f}, {2.0f, 3.0f, 4.0f}},
                          Case{"ends on both sides", {1.0f, -1.0f}, {0.0f}},
                          Case{"an end past every spawn point", {6.0f}, {-2.0f, 2.0f, 3.0f, 4.0f}}}) {
        std::vector<platform::GameObject*> made;
        for (float x : c.ends) {
            platform::GameObject* o = world.CreateObject("end");
            o->setTag("DeadEnd");
            o->transform().setPosition(player + platform::Vec3{x, 0.0f, 0.0f});
            o->AddComponent<platform::BoxCollider2D>()->setSize({0.5f, 40.0f});
            made.push_back(o);
        }
        Frames(1);
        std::vector<float> seen;
        for (int i = 0; i < 100; ++i) {
            const float dx = spawner().ChooseSpawnPosition().x - player.x;
            EXPECT_NE(std::find(c.sides.begin(), c.sides.end(), dx), c.sides.end()) << c.name << ": " << dx;
            if (std::find(seen.begin(), seen.end(), dx) == seen.end()) seen.push_back(dx);
        }
        EXPECT_EQ(seen.size(), c.sides.size()) << c.name << ": every side of the case comes";
        for (platform::GameObject* o : made)
            world.Destroy(o);
        Frames(1);
    }
}

}  // namespace

namespace {

// Out of sight, as the shipped levels spawn: past the camera's view and at least half its width from the
// soldier, on the side an end of the level leaves open, and nowhere when both are closed.
TEST_F(EnemySpawning, OutOfSightPointsLiePastTheViewOnAnOpenSide) {
    EnemySpawnController& s = spawner();
    s.outOfSight = true;
    s.sightMargin = 1.0f;
    s.sightSpread = 1.0f;
    s.maxSpawnDrop = 0.5f;
    s.standRoom = 1.2f;
    s.climbLayer = 1u << world.layers().Find("TransparentFX");
    const platform::Camera* camera = platform::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    struct Case {
        const char* name;
        std::vector<float> ends;  // metres from the soldier
        int left, right;          // -1: none may come that side, 1: some must
    };
    const platform::Vec3 player = LevelState::Of(world).soldierPosition;
    for (const Case& c :
         {Case{"both sides open", {}, 1, 1}, Case{"an end on the right", {3.0f}, 1, -1},
          Case{"an end on the left", {-3.0f}, -1, 1}, Case{"ends on both sides", {3.0f, -3.0f}, -1, -1}}) {
        std::vector<platform::GameObject*> made;
        for (float x : c.ends) {
            platform::GameObject* o = world.CreateObject("end");
            o->setTag("DeadEnd");
            o->transform().setPosition(player + platform::Vec3{x, 0.0f, 0.0f});
            o->AddComponent<platform::BoxCollider2D>()->setSize({0.5f, 40.0f});
            made.push_back(o);
        }
        Frames(1);
        const platform::View view = camera->view();
        int left = 0, right = 0, none = 0;
        for (int i = 0; i < 100; ++i) {
            const platform::Vec2 p = s.ChooseSpawnPosition();
            if (!s.spawnPointFound) {
                ++none;
                continue;
            }
            EXPECT_GE(std::abs(p.x - player.x), view.halfWidth()) << c.name;
            EXPECT_GT(std::abs(p.x - view.center.x), view.halfWidth()) << c.name << ": out of sight";
            (p.x < player.x ? left : right)++;
        }
        EXPECT_EQ(left > 0, c.left > 0) << c.name;
        EXPECT_EQ(right > 0, c.right > 0) << c.name;
        EXPECT_EQ(none > 0, c.left < 0 && c.right < 0) << c.name;
        for (platform::GameObject* o : made)
            world.Destroy(o);
        Frames(1);
    }
}

}  // namespace
