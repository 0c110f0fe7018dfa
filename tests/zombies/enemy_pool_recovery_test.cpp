/*
 * Checks in a loaded level that zombies stay available: the count of spawn events must stand still
 * while the spawner is off and grow once it is on, and an emptied pool must hand out again a copy
 * that was merely switched off.
 */
#include "zombie_level.hpp"

namespace {

class SpawnerRecovery : public ZombieLevel {
  protected:
    void SetUp() override { Load(); }
    int Spawned() {
        int n = 0;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "zombie_spawned") ++n;
        return n;
    }
};

TEST_F(SpawnerRecovery, ASpawnerSwitchedOffAndOnAgainKeepsSpawning) {
    Seconds(2.0f);
    const int before = Spawned();
    ASSERT_GT(before, 0);
    spawner().gameObject().SetActive(false);
    Seconds(10.0f);
    EXPECT_EQ(Spawned(), before) << "nothing spawns while it is off";
    spawner().gameObject().SetActive(true);
    Seconds(10.0f);
    EXPECT_GT(Spawned(), before) << "and it resumes once it is on again";
}

TEST_F(SpawnerRecovery, ACopyThatLeftPlayWithoutComingBackIsReclaimed) {
    // Keeps the spawner from taking copies while the loop below empties the pool.
    StopSpawning();
    std::vector<platform::GameObject*> taken;
    while (platform::GameObject* z = pool().getItem())
        taken.push_back(z);
    ASSERT_EQ(taken.size(), 5u);
    taken[2]->SetActive(false);  // switched off by something other than its own death
    // With the other four still active, only this copy can be handed out.
    EXPECT_EQ(pool().getItem(), taken[2]);
    EXPECT_EQ(pool().getItem(), nullptr) << "copies in play are never handed out twice";
}

}  // namespace
