/*
 * Runs a pooled zombie through its repeated lives: OnActivate resets it, the behaviour tree drives
 * its modes and its chase, and the frame and physics hooks only animate it, remove it when it is
 * too far away and correct its layer. Health at or below 0 is the mark of a corpse throughout.
 * TakeDamage sets it, the tree answers with OnDead, and the end of the blink leads to EndOfCorpse,
 * which restores the health and sends the copy back to the pool through DestroyMe. OnDeactivate
 * then informs the subscribers.
 */
#include "zombies/zombie_controller.hpp"
#include "game/level_state.hpp"

#include <algorithm>

#include "combat/blood_on_hit.hpp"
#include "combat/projectile_controller.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/blink_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/patrol.hpp"
#include "zombies/zombie_bt.hpp"

using platform::Vec2;
using platform::Vec3;

EVAC_DESCRIBE(ZombieController) {
    c.base<BaseZombieController>();
    using Z = ZombieController;
    c.field("spriteRenderer", &Z::spriteRenderer)
        .field("wallClimbing", &Z::wallClimbing)
        .field("patrol", &Z::patrol);
    c.field("inAirLayer", &Z::inAirLayer).layer().field("onTheGroundLayer", &Z::onTheGroundLayer).layer();
    c.field("gravityScale", &Z::gravityScale).field("distanceToAttack", &Z::distanceToAttack);
    c.field("distanceToSeePlayer", &Z::distanceToSeePlayer);
    c.field("timeToBreakFollowPlayer", &Z::timeToBreakFollowPlayer);
    c.field("distanceToDeath", &Z::distanceToDeath).field("playerIsNearYDistance", &Z::playerIsNearYDistance);
    c.field("timeToWait", &Z::timeToWait).field("circleCollider2D", &Z::circleCollider2D);
    c.field("blink", &Z::blink).field("audioSource", &Z::audioSource);
    // The names passed to Invoke in this file are spelled as they are registered here; renaming
    // one means changing both.
    c.op("ResetIsBreakFollowPlayer", &Z::ResetIsBreakFollowPlayer);
    c.op("SetHasMetObstacleFalse", &Z::SetHasMetObstacleFalse);
    c.op("SetCanThrowTrue", &Z::SetCanThrowTrue);
    c.op("CheckLastPos", &Z::CheckLastPos);
    c.op("GetAttackType", &Z::GetAttackType);
    c.op("DestroyMe", &Z::DestroyMe);
    c.op("Throw", &Z::Throw);
    c.op("ZombieAttack", &Z::ZombieAttack);
    c.op("GoClimbing", &Z::GoClimbing);
    c.op("OnDead", &Z::OnDead);
}

namespace {
// Layers of the zombie's own life, by name in data/physics.json ("Enemy" for a fresh copy, "DeadEnemy"
// for a corpse). When a layer table lacks a name, a fresh copy takes its own resting layer and a corpse
// the index "DeadEnemy" has in data/physics.json, never a layer the soldier lives on.
constexpr int kDeadLayerFallback = 15;

int LayerOr(const platform::World& world, const char* name, int fallback) {
    const int layer = world.layers().Find(name);
    // Index 0 is a valid layer, so only a negative result selects the fallback.
    return layer >= 0 ? layer : fallback;
}
}  // namespace

// --- lifecycle ------------------------------------------------------------------------------------

void ZombieController::OnCreate() {
    onDeathEvent.Reserve(2);  // the spawner subscribes on every outing of a pooled copy
    InitComponents();
    // The full health that later lives are restored to; read before any damage can lower it.
    startHealth_ = health;
    // A borrowed pointer: the tree belongs to ZombieBT.
    if (auto* bt = GetComponent<ZombieBT>()) aiRoot = bt->aiRoot.get();
    SetIsClimbing(true);
    GetAttackType();
    if (BlinkController* b = blink.get()) {
        // Subscribed once per copy. In OnActivate each outing would add another handler, and one
        // blink would end the corpse several times.
        b->doThings.Subscribe(this, [this] { EndOfCorpse(); });
    } else {
        platform::Log::Error("ZombieController on '" + gameObject().path() + "' has no blink");
    }
    if (!wallClimbing)
        platform::Log::Error("ZombieController on '" + gameObject().path() + "' has no _walls");
    if (!patrol) platform::Log::Error("ZombieController on '" + gameObject().path() + "' has no _patrol");
}

void ZombieController::EndOfCorpse() {
    // Health comes back before the copy leaves play, so the next OnActivate finds it alive and
    // skips the rewind meant for corpses that were removed early.
    SetHealth(startHealth_);
    DestroyMe();
}

void ZombieController::OnActivate() {
    platform::World& w = world();
    // Death switches the circle off and moves the object to the corpses' layer; both are undone
    // here before the starting mode is chosen.
    if (auto* body = rigidBody.get()) body->setIsKinematic(false);
    if (auto* box = ownCollider.get()) box->setEnabled(true);
    if (auto* circle = circleCollider2D.get()) circle->setEnabled(true);
    gameObject().setLayer(LayerOr(w, "Enemy", onTheGroundLayer));

    // A copy that left play before its corpse finished blinking comes back alive, with its tree rewound
    // (its death branch may have stopped half-way) and its throw re-armed (OnDead cancelled the re-arm).
    if (health <= 0) {
        SetHealth(startHealth_);
        if (aiRoot) aiRoot->ResetChildren();
    }
    // Lets OnDead count this copy again; without it only the first death of a pooled copy would
    // reach the mission.
    deathCounted_ = false;
    canThrow = true;
    bulletIsNear_ = false;

    // Must follow the enabling of the colliders above: an outing starts as a climb, which switches
    // the circle off again and makes the box a trigger.
    SetIsClimbing(true);
    SetIsFiring(false);
    hasSeenPlayer = false;
    if (auto* bt = GetComponent<ZombieBT>()) bt->newRoot();
    timeInFollowPlayer = 0.0f;
    isBreakFollow = false;
    followPlayerOnY = w.random().Range(0, 3) != 0;
    ResourcesController& res = ResourcesController::Of(world());
    movementSettings.speedX = w.random().Range(res.enemyMinSpeedX, res.enemyMaxSpeedX);
    movementSettings.speedY = w.random().Range(res.enemyMinSpeedY, res.enemyMaxSpeedY);
    rock = nullptr;
    hasMetObstacle = false;
    rockIsNear = false;
    lastPos = transform().position();
    Invoke("CheckLastPos", 2.0f);
}

// Runs however the copy left play, whether killed, too far away or in a dead zone, so subscribers
// hear of each departure. The list is emptied because the spawner subscribes anew on every outing,
// and old entries would be called again.
void ZombieController::OnDeactivate() {
    if (onDeathEvent.size() > 0) onDeathEvent.Invoke();
    onDeathEvent.Clear();
}

void ZombieController::CheckLastPos() {
    if (health <= 0) return;
    // An exact comparison with the position stored at activation: a copy that has not moved at all
    // is sent climbing, while the smallest shift counts as movement. A corpse returns above
    // without re-arming, which ends the chain until the next outing.
    if (transform().position() == lastPos) {
        if (auto* walls = wallClimbing.get()) walls->spawnPosType = EnemySpawnController::SpawnPosType::up;
        SetIsClimbing(true);
    }
    Invoke("CheckLastPos", 2.0f);
}

void ZombieController::OnFrame() {
    OnAnimate();
    MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    const bool soldierDead = soldier && soldier->dead;
    const float reach = distanceToDeath;
    // Both sides are squared. With a limit of 10, an offset of (6, 8) gives 100 and is already
    // removed. Zombies stay around a dead soldier, but a missing soldier object does not stop the
    // removal.
    if (!soldierDead && SqrDistanceToPlayer() >= reach * reach) DestroyMe();
}

void ZombieController::OnPhysicsStep() {
    CheckLayer();
}

void ZombieController::CheckLayer() {
    platform::GameObject& o = gameObject();
    const int layer = o.layer();
    const float vy = Velocity().y;
    // Tested first, so a falling corpse is not put in the air layer.
    if (health <= 0) {
        if (layer != DeadLayer()) o.setLayer(DeadLayer());
        return;
    }
    // A rising zombie matches neither case and keeps its layer, as does a climber on its way down.
    if (vy < 0.0f && layer != inAirLayer && !IsClimbing()) {
        o.setLayer(inAirLayer);
    } else if (layer != onTheGroundLayer && vy == 0.0f) {
        o.setLayer(onTheGroundLayer);
    }
}

int ZombieController::DeadLayer() const {
    return LayerOr(world(), "DeadEnemy", kDeadLayerFallback);
}

// --- modes ------------------------------------------------------------------------------------------

void ZombieController::SetIsClimbing(bool value) {
    // As a trigger without gravity, a climber is not held up by what it touches, and bullets reach
    // it through OnTriggerEnter.
    movementSettings.IsClimbing = value;
    auto* body = rigidBody.get();
    if (value) {
        if (body) body->setGravityScale(0.0f);
        if (auto* box = ownCollider.get()) box->setIsTrigger(true);
        if (auto* circle = circleCollider2D.get()) circle->setEnabled(false);
        isFiring = false;
        hasSeenPlayer = false;
    } else {
        if (body) {
            // Zeroed before gravity returns, so that the climbing speed does not carry over into
            // the fall.
            body->setVelocity({});
            body->setGravityScale(gravityScale);
        }
        if (auto* box = ownCollider.get()) box->setIsTrigger(false);
        if (auto* circle = circleCollider2D.get()) circle->setEnabled(true);
        // Only leaving the climb clears this here; entering it leaves the flag alone, since the
        // tree starts a climb because of it.
        hasMetObstacle = false;
    }
}

void ZombieController::GetUp() {
    movementSettings.isCrawling = false;
    if (auto* box = ownCollider.get()) {
        box->setSize(movementSettings.colliderSizeStandUp);
        box->setOffset(movementSettings.colliderOffsetStandUp);
    }
}

void ZombieController::Crawl() {
    // The trace event marks the change from standing to crawling only, while the box is resized on
    // every call.
    if (!movementSettings.isCrawling) {
        platform::Trace& trace = world().trace();
        if (trace.enabled()) {
            const Vec3 p = transform().position();
            trace.Emit("zombie_crawled", {{"x", p.x}, {"y", p.y}});
        }
    }
    movementSettings.isCrawling = true;
    if (auto* box = ownCollider.get()) {
        box->setSize(movementSettings.colliderSizeCrawl);
        box->setOffset(movementSettings.colliderOffsetCrawl);
    }
}

void ZombieController::SetFollowPlayerOnY() {
    followPlayerOnY = world().random().Range(0, 3) != 0;
}

void ZombieController::CallInvokeResetIsBreakFollowPlayer() {
    Invoke("ResetIsBreakFollowPlayer", 0.5f);
}

void ZombieController::ResetIsBreakFollowPlayer() {
    timeInFollowPlayer = 0.0f;
    isBreakFollow = false;
}

void ZombieController::GetAttackType() {
    movementSettings.attackType = world().random().Range(1, 3);
}

bool ZombieController::GetDown() {
    return world().random().Range(0, 5) > 2;
}

void ZombieController::ZombieAttack() {
    GetUp();
    SetIsFiring(true);
}

// --- the soldier ------------------------------------------------------------------------------------

Vec3 ZombieController::PlayerPos() const {
    return LevelState::Of(world()).soldierPosition;
}

float ZombieController::SqrDistanceToPlayer() const {
    return (PlayerPos() - transform().position()).sqrMagnitude();
}

bool ZombieController::IsPlayerIsNear() {
    // Leaves playerIsNear at its last value, so use the return value and not the field while an
    // obstacle is in the way.
    if (hasMetObstacle) return false;
    const Vec3 player = PlayerPos();
    const Vec3 self = transform().position();
    // Two limits apply: a radius and a height band. With a radius of 5 and a band of 1, a soldier
    // 3 across and 2 up is inside the circle (13 against 25) but counts as on another floor.
    const bool near = SqrDistanceToPlayer() <= distanceToSeePlayer * distanceToSeePlayer &&
                      std::abs(player.y - self.y) <= playerIsNearYDistance;
    playerIsNear = near;
    return near;
}

// One frame of the chase. Within reach the zombie stops, stands up and starts its attack; the
// damage itself comes from ZombieBodyEvents::CheckAttackState. Farther away it walks or crawls
// towards the soldier and adds the frame to its chase time.
void ZombieController::ApproachToPlayer() {
    if (!IsPlayerIsNear()) return;
    if (SqrDistanceToPlayer() < distanceToAttack * distanceToAttack) {
        MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
        if (soldier && soldier->inHelicopter) return;
        // An attack restarts the chase clock, so the tree's break-off does not come due while the
        // zombie is biting.
        isBreakFollow = false;
        timeInFollowPlayer = 0.0f;
        FlipToThePlayer();
        SetVelocity({});
        GetUp();
        SetIsFiring(true);
        return;
    }
    FlipToThePlayer();
    // Read after FlipToThePlayer, as the sign of the scale gives the direction of travel.
    const float scaleX = transform().localScale().x;
    const float speed = movementSettings.speedX;
    SetVelocity({scaleX < 0.0f ? -speed : speed, 0.0f});
    // Replaces the walking speed set just above. Here the size of the scale counts, not only its
    // sign: speed 2, scale -1 and booster 0.5 give -1.
    if (movementSettings.isCrawling) SetVelocity({speed * scaleX * movementSettings.crawlSpeedBooster, 0.0f});
    const float dt = world().time().deltaTime;
    timeInFollowPlayer += dt;
    if (dt > timeToWait) followPlayerOnY = world().random().Range(0, 3) != 0;
}

void ZombieController::FlipToThePlayer() {
    // An equal x counts as the soldier being on the left.
    const bool playerRight = PlayerPos().x > transform().position().x;
    const bool facingRight = movementSettings.facingRight;
    if ((facingRight && playerRight) || (!facingRight && !playerRight)) return;
    ToggleFacing();
}

void ZombieController::Scream(bool canSkip) {
    FlipToThePlayer();
    hasSeenPlayer = true;
    // The draw stands first in the test, so a number is taken from the shared generator even when
    // canSkip is false; swapping the two would shift later draws. Turning and hasSeenPlayer take
    // effect even if the scream is skipped.
    if (world().random().Range(0, 2) == 0 && canSkip) return;
    SetVelocity({});
    if (auto* anim = bodyAnimator.get()) anim->SetTrigger(animationSettings.screamId);
    PlaySound(ResourcesController::Of(world()).GetEnemyScreamSound());
}

void ZombieController::PlaySound(const platform::AudioClip* clip) {
    SoundManager::Of(world()).PlayOneShot(clip);
}

// --- damage, death, removal -------------------------------------------------------------------------

void ZombieController::TakeDamage(int damage) {
    TakeDamage(damage, {}, transform().position().xy());
}

void ZombieController::TakeDamage(int damage, Vec2 velocity, Vec2 pos) {
    // Further hits on a corpse do nothing, so the death type is drawn once and the sound is not
    // repeated.
    if (health <= 0) return;
    SetIsFiring(false);
    SetHealth(Health() - damage);
    if (health <= 0) {
        // The corpse stops being an obstacle at once, without waiting for the tree to reach
        // OnDead. The death type is also chosen here, before OnDead fires the death trigger.
        if (auto* circle = circleCollider2D.get()) circle->setEnabled(false);
        gameObject().setLayer(DeadLayer());
        movementSettings.deadType = world().random().Range(1, 3);
    } else if (auto* anim = bodyAnimator.get()) {
        anim->SetTrigger(animationSettings.hitId);
    }
    SpillBlood(world(), health, velocity, pos);
    PlaySound(ResourcesController::Of(world()).GetEnemyDeathSound());
}

void ZombieController::OnDead() {
    // Once per life, even if a stale tree cursor or a second caller asks again.
    if (deathCounted_) return;
    deathCounted_ = true;
    if (auto* anim = bodyAnimator.get()) anim->SetTrigger(animationSettings.deadId);
    SetVelocity({});
    gameObject().setLayer(DeadLayer());
    if (MissionsManager* missions = SceneController::Of(world()).missionManager.get()) {
        missions->IncrementKilledZombies();
        platform::Trace& trace = world().trace();
        if (trace.enabled()) {
            const Mission* mission = missions->currentMission;
            trace.Emit("zombie_killed", {{"killed", missions->killedZombies},
                                         {"goal", mission ? mission->killZombiesMission : 0}});
        }
    }
    // Drops the pending position check and flag resets, which would otherwise fire on the corpse.
    // OnActivate sets those flags again.
    CancelInvoke();
    SetIsFiring(false);
    // The blink calls EndOfCorpse through the subscription made in OnCreate; without a blink the
    // corpse is removed immediately.
    if (auto* b = blink.get()) {
        b->DoBlink();
    } else {
        EndOfCorpse();
    }
}

// Returns the copy to the pool instead of destroying it. Deactivation comes last, so subscribers
// informed by OnDeactivate find the copy already pooled and stopped.
void ZombieController::DestroyMe() {
    SetVelocity({});
    if (EnemyPool* pool = SceneController::Of(world()).enemyPool.get()) pool->PushItem(&gameObject());
    SetIsFiring(false);
    gameObject().SetActive(false);
}

// --- contacts ---------------------------------------------------------------------------------------

void ZombieController::OnCollisionStay(const platform::Collision& collision) {
    // The contact is reported repeatedly while it lasts; the flag lets only the first report start
    // the four-second timer.
    if (hasMetObstacle || !collision.gameObject || !collision.gameObject->CompareTag("DeadEnd")) return;
    // Points from the obstacle's position to the zombie's. A zombie at (2, 0) beside one at (3, 1)
    // has a negative y and is blocked; at (2, 1.5) it is above the centre and passes.
    const Vec3 n = (transform().position() - collision.transform->position()).normalized();
    if (n.y > 0.0f) return;
    hasMetObstacle = true;
    SetIsFiring(false);
    Invoke("SetHasMetObstacleFalse", 4.0f);
}

void ZombieController::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& o = other.gameObject();
    if (auto* bullet = o.GetComponent<ProjectileController>();
        bullet && bullet->currentShooter == Shooter::Player && IsClimbing()) {
        // Must come before TakeDamage: leaving the climb enables the circle, which a fatal hit
        // then has to switch off.
        SetIsClimbing(false);
        // Taken from the weapon in hand at the moment of impact, not from the bullet.
        const int damage =
            ResourcesController::Of(world()).Weapon(LevelState::Of(world()).weaponInHand).damage;
        TakeDamage(damage, bullet->velocity, transform().position().xy());
        bullet->Destroy();
    }
    if (o.CompareTag("Rock")) {
        auto* render = spriteRenderer.get();
        // A rock counts only while the zombie's sprite is visible.
        if (render && render->isVisible()) {
            rockIsNear = true;
            rock = &o;
        }
    }
    if (o.CompareTag("DeadZone")) DestroyMe();
}

void ZombieController::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Rock")) return;
    rock = nullptr;
    rockIsNear = false;
}

void ZombieController::Throw() {
    platform::GameObject* held = rock.get();
    if (!held || !canThrow) return;
    // Ends the tree's rock branch, while rock itself stays set until the contact ends; canThrow is
    // what blocks a second throw in the next second.
    rockIsNear = false;
    canThrow = false;
    if (auto* body = held->GetComponent<platform::RigidBody2D>()) {
        // Only the direction matters, not the distance: a soldier at offset (3, 4) gives (0.6,
        // 0.8) and an impulse of (12, 16).
        const Vec2 d = (PlayerPos() - transform().position()).xy().normalized();
        body->AddForce(d * 20.0f, platform::ForceMode2D::Impulse);
    }
    Invoke("SetCanThrowTrue", 1.0f);
}
