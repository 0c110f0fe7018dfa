#include <map>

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
        Seconds(1.0f);
        EXPECT_LE(spawner().enemmyCountAlive, spawner().maxEnemyCountAlive);
        EXPECT_EQ(spawner().enemmyCountAlive, static_cast<int>(ActiveZombies().size()));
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
    const platform::Vec3 player = PlayerPosition::position;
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

}  // namespace
