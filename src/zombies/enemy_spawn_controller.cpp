#include "zombies/enemy_spawn_controller.hpp"

#include <algorithm>

#include "camera/player_position.hpp"
#include "game/level_ends.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_controller.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kProbeHeight = 0.5f;      // metres above the soldier's feet at which walls are looked for
constexpr float kZombieHalfWidth = 0.5f;  // metres: a zombie this close to a wall's far side is behind it
}  // namespace

EVAC_DESCRIBE(EnemySpawnController) {
    using E = EnemySpawnController;
    c.order(EnemySpawnController::kExecutionOrder);
    c.field("offsetUp", &E::offsetUp).field("offsetDown", &E::offsetDown);
    c.field("interval", &E::interval).field("increaseEnemyByTime", &E::increaseEnemyByTime);
    c.field("spawnEnemyDelay", &E::spawnEnemyDelay).field("groundLayer", &E::groundLayer);
    c.op("getEnemy", &E::getEnemy);
}

void EnemySpawnController::OnStart() {
    const MissionsManager* missions = SceneController::Instance().missionManager.get();
    const Mission* mission = missions ? missions->currentMission : nullptr;
    if (mission) {
        minDelay = mission->minEnemySpawnDelay;
        maxDelay = mission->maxEnemySpawnDelay;
    } else {
        platform::Log::Error("EnemySpawnController on '" + gameObject().path() +
                             "': no current mission; spawn delays stay " + std::to_string(minDelay) + ".." +
                             std::to_string(maxDelay) + " s");
    }
    const ResourcesController& res = ResourcesController::_Instance();
    iteration = res.enemySpawnAtOnceCount;
    maxEnemyCountAlive = res.maxEnemyInit;
    enemyLimitInScene = res.maxEnemyLimit;
    Invoke("getEnemy", static_cast<float>(spawnEnemyDelay));
    timeInGame = 0.0f;
    started = true;
    hits_.reserve(16);  // spawn points are checked along the floor without allocating
}

void EnemySpawnController::OnActivate() {
    if (started) Invoke("getEnemy", world().random().Range(minDelay, maxDelay));
}

void EnemySpawnController::OnDeactivate() {
    CancelInvoke();
}

void EnemySpawnController::OnFrame() {
    if (increaseEnemyByTime) IncreaseMaxEnemy();
}

void EnemySpawnController::IncreaseMaxEnemy() {
    timeInGame += world().time().deltaTime;
    if (timeInGame > interval && maxEnemyCountAlive < enemyLimitInScene) {
        ++maxEnemyCountAlive;
        timeInGame = 0.0f;
    }
}

void EnemySpawnController::getEnemy() {
    EnemyPool* pool = SceneController::Instance().enemyPool.get();
    for (int i = 0; i < iteration; ++i) {
        if (enemyCountAlive >= maxEnemyCountAlive || !pool) continue;
        platform::GameObject* item = pool->getItem();
        if (!item) continue;
        const Vec2 p = ChooseSpawnPosition();
        item->transform().setPosition({p.x, p.y, 0.0f});
        if (auto* walls = item->GetComponent<MoveOnTheWalls>()) walls->spawnPosType = spawnPoseType;
        if (auto* zombie = item->GetComponent<ZombieController>())
            zombie->onDeathEvent.Subscribe(this, [this] { DeleteEnemyCount(); });
        AddEnemyCount();
        platform::Trace& trace = world().trace();
        if (trace.enabled())
            trace.Emit("zombie_spawned", {{"alive", enemyCountAlive}, {"x", p.x}, {"y", p.y}});
    }
    Invoke("getEnemy", world().random().Range(minDelay, maxDelay));
}

void EnemySpawnController::AddEnemyCount() {
    enemyCountAlive = std::clamp(enemyCountAlive + 1, 0, std::max(maxEnemyCountAlive, 0));
}

void EnemySpawnController::DeleteEnemyCount() {
    enemyCountAlive = std::clamp(enemyCountAlive - 1, 0, std::max(maxEnemyCountAlive, 0));
}

Vec2 EnemySpawnController::ChooseSpawnPosition() {
    platform::Random& random = world().random();
    spawnPoseType = random.Range(0, 2) == 0 ? SpawnPosType::up : SpawnPosType::down;
    int dx = random.Range(0, 2) == 1 ? -2 : random.Range(2, 5);
    const Vec3 player = PlayerPosition::position;
    if (spawnPoseType == SpawnPosType::up) {
        const Vec2 from = (player + offsetUp).xy();
        if (!platform::PhysicsWorld::Of(world()).Raycast(from, {0.0f, 1.0f}, 150.0f, groundLayer))
            spawnPoseType = SpawnPosType::down;
    }
    const MyPlayerController* soldier = SceneController::Instance().playerController.get();
    // Without a soldier (a test level's stand-in target) the shared position counts as standing ground.
    const bool grounded = !soldier || soldier->IsGrounded();
    const Vec3 base = grounded ? player : MyPlayerController::lastGroundPosition;
    if (!grounded) dx = random.Range(2, 5);
    const Vec3 offset = spawnPoseType == SpawnPosType::up ? offsetUp : offsetDown;
    // Behind an end of the level or a barricade a zombie could never reach him and would hold a place
    // under the cap for good: it comes as far on his other side instead.
    const float side = OpenSide(world(), {base.x, base.y + kProbeHeight}, static_cast<float>(dx) + offset.x,
                                kZombieHalfWidth, hits_);
    return {base.x + side, base.y + offset.y};
}
