#include "zombies/enemy_spawn_controller.hpp"
#include "game/level_state.hpp"

#include <algorithm>
#include <cmath>

#include "game/level_ends.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/view.hpp"
#include "player/my_player_controller.hpp"
#include "player/platform_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_controller.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kProbeHeight = 0.5f;      // metres above the soldier's feet at which walls are looked for
constexpr float kZombieHalfWidth = 0.5f;  // metres: a zombie this close to a wall's far side is behind it
constexpr float kUpperProbe = 0.75f;      // of the head room: the height of the second probe along his floor
constexpr float kFeetClearance = 0.02f;
constexpr float kGapStep = 0.5f;  // metres between the looks for a gap in his floor on a zombie's way   //
                                  // metres over a floor a walking zombie is put at, clear of it
}  // namespace

EVAC_DESCRIBE(EnemySpawnController) {
    using E = EnemySpawnController;
    c.order(EnemySpawnController::kExecutionOrder);
    c.field("offsetUp", &E::offsetUp).field("offsetDown", &E::offsetDown);
    c.field("interval", &E::interval).field("increaseEnemyByTime", &E::increaseEnemyByTime);
    c.field("spawnEnemyDelay", &E::spawnEnemyDelay).field("groundLayer", &E::groundLayer);
    c.field("outOfSight", &E::outOfSight).field("sightMargin", &E::sightMargin);
    c.field("sightSpread", &E::sightSpread).field("maxSpawnDrop", &E::maxSpawnDrop);
    c.field("climbLayer", &E::climbLayer).field("standRoom", &E::standRoom);
    c.field("holdUntilMoved", &E::holdUntilMoved).field("holdAtMost", &E::holdAtMost);
    c.op("getEnemy", &E::getEnemy);
}

void EnemySpawnController::OnStart() {
    const MissionsManager* missions = SceneController::Of(world()).missionManager.get();
    const Mission* mission = missions ? missions->currentMission : nullptr;
    if (mission) {
        minDelay = mission->minEnemySpawnDelay;
        maxDelay = mission->maxEnemySpawnDelay;
    } else {
        platform::Log::Error("EnemySpawnController on '" + gameObject().path() +
                             "': no current mission; spawn delays stay " + std::to_string(minDelay) + ".." +
                             std::to_string(maxDelay) + " s");
    }
    const ResourcesController& res = ResourcesController::Of(world());
    iteration = res.enemySpawnAtOnceCount;
    maxEnemyCountAlive = res.maxEnemyInit;
    enemyLimitInScene = res.maxEnemyLimit;
    const MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    holding = holdUntilMoved > 0.0f && soldier;
    if (holding) {
        heldAt = soldier->transform().position();
        heldFor = 0.0f;
    } else {
        Invoke("getEnemy", static_cast<float>(spawnEnemyDelay));
    }
    timeInGame = 0.0f;
    started = true;
    hits_.reserve(16);  // spawn points are checked along the floor without allocating
    found_.reserve(16);
}

void EnemySpawnController::OnActivate() {
    if (started && !holding) Invoke("getEnemy", world().random().Range(minDelay, maxDelay));
}

void EnemySpawnController::OnDeactivate() {
    CancelInvoke();
}

void EnemySpawnController::OnFrame() {
    if (holding) {
        heldFor += world().time().deltaTime;
        const MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
        const float moved =
            soldier ? (soldier->transform().position() - heldAt).xy().magnitude() : holdUntilMoved;
        if (moved >= holdUntilMoved || (holdAtMost > 0.0f && heldFor >= holdAtMost)) {
            holding = false;
            Invoke("getEnemy", static_cast<float>(spawnEnemyDelay));
        }
        return;  // the cap starts rising with the spawning
    }
    if (increaseEnemyByTime) IncreaseMaxEnemy();
}

void EnemySpawnController::IncreaseMaxEnemy() {
    timeInGame += world().time().deltaTime;
    // With interval = 20 the cap rises by one on the first frame past 20 s, and the timer restarts
    // from zero, dropping the overshoot. At the limit the timer just keeps running.
    if (timeInGame > interval && maxEnemyCountAlive < enemyLimitInScene) {
        ++maxEnemyCountAlive;
        timeInGame = 0.0f;
    }
}

void EnemySpawnController::getEnemy() {
    EnemyPool* pool = SceneController::Of(world()).enemyPool.get();
    for (int i = 0; i < iteration; ++i) {
        if (enemyCountAlive >= maxEnemyCountAlive || !pool) continue;
        // Out of sight the point is found first: without one the zombie stays in the pool.
        Vec2 p{};
        if (outOfSight) {
            p = ChooseSpawnPosition();
            if (!spawnPointFound) continue;
        }
        platform::GameObject* item = pool->getItem();
        if (!item) continue;
        if (!outOfSight) p = ChooseSpawnPosition();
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
    const int dx = random.Range(0, 2) == 1 ? -2 : random.Range(2, 5);
    const MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    // Without a soldier (a test level's stand-in target) the shared position counts as standing ground.
    const bool grounded = !soldier || soldier->IsGrounded();
    const Vec3 base =
        grounded ? LevelState::Of(world()).soldierPosition : LevelState::Of(world()).lastGroundPosition;
    spawnPointFound = true;
    if (!outOfSight) return ChooseBeside(random, base, grounded ? dx : random.Range(2, 5));
    Vec2 p{};
    spawnPointFound = ChooseOutOfSight(random, base, p);
    return p;
}

Vec2 EnemySpawnController::ChooseBeside(platform::Random&, Vec3 base, int dx) {
    if (spawnPoseType == SpawnPosType::up) {
        const Vec2 from = (LevelState::Of(world()).soldierPosition + offsetUp).xy();
        if (!platform::PhysicsWorld::Of(world()).Raycast(from, {0.0f, 1.0f}, 150.0f, groundLayer))
            spawnPoseType = SpawnPosType::down;
    }
    const Vec3 offset = spawnPoseType == SpawnPosType::up ? offsetUp : offsetDown;
    // Behind an end of the level or a barricade a zombie could never reach him and would hold a place
    // under the cap for good: it comes as far on his other side instead.
    const float side = OpenSide(world(), {base.x, base.y + kProbeHeight}, static_cast<float>(dx) + offset.x,
                                kZombieHalfWidth, hits_);
    return {base.x + side, base.y + offset.y};
}

bool EnemySpawnController::ChooseOutOfSight(platform::Random& random, Vec3 base, Vec2& out) {
    const int first = random.Range(0, 2);  // 0: ahead on the right, 1: on the left
    const float farther = random.Range(0.0f, std::max(sightSpread, 0.0f));
    // The camera's view where it is now; without a camera (a bare test level) the soldier's place.
    const platform::Camera* camera = platform::Camera::main(world());
    const platform::View view = camera ? camera->view() : platform::View{};
    const float half = camera ? view.halfWidth() : 0.0f;
    const float centre = camera ? view.center.x : base.x;
    // In the air he is measured from where he left the ground (the floor a zombie walks in on), but
    // kept half a view from where he is now: a jump towards the point must not bring it close.
    const float now = LevelState::Of(world()).soldierPosition.x;
    for (int k = 0; k < 2; ++k) {
        const float dir = (first + k) % 2 == 0 ? 1.0f : -1.0f;
        const float toEdge = dir > 0.0f ? centre + half - base.x : base.x - (centre - half);
        const float toHim = std::max(0.0f, dir * (now - base.x)) + half;
        const float dx = dir * (std::max({half, toEdge, toHim}) + sightMargin + farther);
        if (DeadEndAlong(world(), {base.x, base.y + kProbeHeight}, dx, kZombieHalfWidth, hits_)) continue;
        // Nor where it could not walk to him: behind a low step, a wall or a gap in his floor.
        if (WayBlocked(base, dx)) continue;
        const SpawnPosType other = spawnPoseType == SpawnPosType::up ? SpawnPosType::down : SpawnPosType::up;
        for (const SpawnPosType type : {spawnPoseType, other}) {
            if (SoundPoint(base.x + dx, base, type, out)) {
                spawnPoseType = type;
                return true;
            }
        }
    }
    return false;
}

bool EnemySpawnController::WayBlocked(Vec3 base, float dx) {
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world());
    const float dir = dx > 0.0f ? 1.0f : -1.0f;
    const float length = std::fabs(dx);
    // Solid in the way at a zombie's feet, waist or head: a slab's raised edge, a wall. A one-way step
    // is not: it stands aside once he has passed under it, and a zombie behind it comes then.
    for (const float height : {kFeetClearance * 2.0f, kProbeHeight, standRoom * kUpperProbe}) {
        physics.RaycastAll({base.x, base.y + height}, {dir, 0.0f}, length, groundLayer, hits_, false);
        for (const platform::RaycastHit& hit : hits_)
            if (const platform::GameObject* o = hit.gameObject.get();
                o && !o->GetComponentInParent<PlatformController>())
                return true;
    }
    // A gap in his floor on the way, which a zombie walking to him falls into.
    for (float along = kGapStep; along < length; along += kGapStep) {
        const Vec2 from{base.x + dir * along, base.y + kProbeHeight};
        if (!physics.Raycast(from, {0.0f, -1.0f}, kProbeHeight + maxSpawnDrop, groundLayer, false))
            return true;
    }
    return false;
}

bool EnemySpawnController::OnWall(Vec2 p) {
    platform::PhysicsWorld::Of(world()).OverlapCircleAll(p, kZombieHalfWidth * 0.5f, climbLayer, found_);
    for (const auto& c : found_)
        if (const platform::Collider* collider = c.get(); collider && collider->bounds().Contains(p))
            return true;
    return false;
}

bool EnemySpawnController::SoundPoint(float x, Vec3 base, SpawnPosType type, Vec2& out) {
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world());
    const Vec2 up{0.0f, 1.0f}, down{0.0f, -1.0f};
    if (type == SpawnPosType::down) {
        // Up a wall to a floor at his height.
        const Vec2 p{x, base.y + offsetDown.y};
        if (!OnWall(p) || !physics.Raycast(p, up, -offsetDown.y + kProbeHeight, groundLayer, false))
            return false;
        out = p;
        return true;
    }
    // Down a wall onto a floor, not into a pit.
    const Vec2 high{x, base.y + offsetUp.y};
    if (OnWall(high) && physics.Raycast(high, down, offsetUp.y + maxSpawnDrop, groundLayer, false)) {
        out = high;
        return true;
    }
    // Where no wall stands, walking in on a floor about his height with room to stand: never dropped
    // from the sky onto whatever lies under the point.
    const Vec2 from{x, base.y + kProbeHeight};
    const platform::RaycastHit floor =
        physics.Raycast(from, down, kProbeHeight + maxSpawnDrop, groundLayer, false);
    if (!floor) return false;
    const Vec2 feet{x, floor.point.y + kFeetClearance};
    if (physics.Raycast(feet, up, standRoom, groundLayer, false)) return false;
    out = feet;
    return true;
}
