#pragma once
#include <vector>

#include "game/level_span.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Collider;
}

// Releases zombies from the pool a few units beside the soldier (never past the level's ends), on a wall
// above him (they climb down) or below him (they climb up), at random intervals, keeping the number alive
// under a cap that may grow by one every `interval` seconds up to the level's limit. Runs after the
// level controller, whose set-up writes the numbers it reads.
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
    int enemmyCountAlive = 0;
    int maxEnemyCountAlive = 0;
    int enemyLimitInScene = 0;
    int SpawnEnemyDelay = 0;   // seconds before the first spawn step
    unsigned groundLayer = 0;  // layer mask of what the upward probe of an upper spawn point looks for
    int iteration = 1;         // zombies tried per spawn step
    SpawnPosType spawnPoseType = SpawnPosType::up;
    bool started = false;  // OnStart ran: the mission's numbers are in

    // Also gathers the level's ends.
    void OnStart() override;
    // A spawner switched off and on again resumes its steps (switching off cancels the pending one).
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // One spawn step (a delayed call); schedules the next.
    void getEnemy();
    // Draws as described for the spawner; the x it yields keeps a zombie of the width last measured by
    // getEnemy (0 before any) between the level's ends.
    platform::Vec2 ChooseSpawnPosition();
    void AddEnemyCount();
    void DeleteEnemyCount();
    void IncreaseMaxEnemy();

  private:
    LevelSpan span_;
    float zombieHalfWidth_ = 0.0f;                // world units, of the zombie being placed
    std::vector<platform::Collider*> colliders_;  // scratch for measuring it
};
