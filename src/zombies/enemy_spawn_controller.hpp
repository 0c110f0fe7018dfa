#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class Collider;
class Random;
}  // namespace platform

// Releases zombies from the pool beside the soldier, on a wall above him (they climb down) or below him
// (they climb up), at random intervals, keeping the number alive under a cap that may grow by one every
// `interval` seconds up to the level's limit. Runs after the level controller, whose set-up writes the
// numbers it reads. A level sets `outOfSight` so that zombies start beyond the camera's view rather than
// a few units from him, where a player sees them appear out of nothing and is bitten before he can act;
// it may also hold the first step until the soldier has moved, so that a new player reads the screen
// first.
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

    // Out of sight: a zombie starts past the camera's view on one side, at least half the view's width
    // from the soldier, `sightMargin` beyond that and up to `sightSpread` farther: from above on a wall
    // it climbs down (`climbLayer`) or, where none stands, walking in on a floor about his height (at
    // most `maxSpawnDrop` under his, with `standRoom` over it); from below only on a wall it climbs up.
    // Never over a pit. A side closed by an end of the level, or where a zombie could not walk to him
    // (a low step, a wall or a gap in his floor between them), gives way to the other; with both closed, or
    // no sound point on either, the pass releases nothing.
    bool outOfSight = false;
    float sightMargin = 0.0f;   // metres
    float sightSpread = 0.0f;   // metres
    float maxSpawnDrop = 0.0f;  // metres under the soldier's floor
    unsigned climbLayer = 0;    // layer mask of climbable backgrounds
    float standRoom = 0.0f;     // metres of head room a zombie walking in needs
    // The first spawn step waits until the soldier is `holdUntilMoved` metres from where he started, or
    // `holdAtMost` seconds have passed (0: no wait), then comes `spawnEnemyDelay` seconds later.
    float holdUntilMoved = 0.0f;  // metres
    float holdAtMost = 0.0f;      // seconds
    bool holding = false;         // run time: the first step waits for the soldier
    float heldFor = 0.0f;         // run time: seconds waited
    platform::Vec3 heldAt;        // run time: where he started
    bool spawnPointFound = true;  // run time: the last ChooseSpawnPosition found a sound point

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
    platform::Vec2 ChooseBeside(platform::Random& random, platform::Vec3 base, int dx);
    bool ChooseOutOfSight(platform::Random& random, platform::Vec3 base, platform::Vec2& out);
    // A sound point at x for a zombie arriving as `type` (see outOfSight).
    bool SoundPoint(float x, platform::Vec3 base, SpawnPosType type, platform::Vec2& out);
    bool OnWall(platform::Vec2 p);  // a climbable background behind p
    // Something solid at a zombie's height, or a gap in his floor, between him and dx.
    bool WayBlocked(platform::Vec3 base, float dx);

    std::vector<platform::RaycastHit> hits_;  // reused by ChooseSpawnPosition
    std::vector<platform::Ref<platform::Collider>> found_;
};
