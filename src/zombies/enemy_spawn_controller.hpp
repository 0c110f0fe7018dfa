#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/raycast_hit.hpp"

// Releases zombies from the pool a few units beside the soldier, on a wall above him (they climb down)
// or below him (they climb up), at random intervals, keeping the number alive under a cap that may grow
// by one every `interval` seconds up to the level's limit. Runs after the level controller, whose
// set-up writes the numbers it reads.
class EnemySpawnController : public platform::Component {
  public:
    // Where a zombie starts relative to the floor it heads for: up = above it (climbs down), down = below
    // it (climbs up).
    enum class SpawnPosType : int { up = 0, down = 1 };

    static constexpr int kExecutionOrder = 10;

    float minDelay = 0.0f;  // seconds
    float maxDelay = 0.0f;  // seconds
    platform::Vec3 offsetUp;
    platform::Vec3 offsetDown;
    bool canSpawn = true;
    float interval = 20.0f;  // seconds per cap rise
    bool increaseEnemyByTime = false;
    float timeInGame = 0.0f;  // seconds since the last cap rise
    int enemyCountAlive = 0;
    int maxEnemyCountAlive = 0;
    int enemyLimitInScene = 0;
    int spawnEnemyDelay = 0;   // seconds before the first spawn step
    unsigned groundLayer = 0;  // layer mask of what the upward probe of an upper spawn point looks for
    int iteration = 1;         // zombies tried per spawn step
    SpawnPosType spawnPoseType = SpawnPosType::up;
    bool started = false;  // OnStart ran: the mission's numbers are in

    void OnStart() override;
    // A spawner switched off and on again resumes its steps (switching off cancels the pending one).
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // One spawn step (a delayed call); schedules the next.
    void getEnemy();
    platform::Vec2 ChooseSpawnPosition();
    void AddEnemyCount();
    void DeleteEnemyCount();
    void IncreaseMaxEnemy();

  private:
    std::vector<platform::RaycastHit> hits_;  // reused by ChooseSpawnPosition
};
