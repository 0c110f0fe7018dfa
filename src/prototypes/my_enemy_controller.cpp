/*
 * Carries out what the shooting enemy's tree decides: the conditions read health, cartridge and
 * distance, and the deeds change the body, collider, firing flag and animator. OnStart takes the
 * tree root from the EnemyBehavior, and OnFrame ticks it before animating, so the animator gets
 * the decisions of the same frame. A blow resets the tree's children and lowers health; the tree
 * later finds the health used up and calls OnDead. Walking combines two values, a direction in
 * movementSettings.velocity and the factor speedX, which OnMovement multiplies.
 */
#include "prototypes/my_enemy_controller.hpp"
#include "game/level_state.hpp"

#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_behavior.hpp"

EVAC_DESCRIBE(MyEnemyController::Weapon) {
    using W = MyEnemyController::Weapon;
    c.field("bulletSpawn", &W::bulletSpawn).field("speed", &W::speed);
    c.field("bulletsInCartridge", &W::bulletsInCartridge);
    c.field("maxBulletsInCartridge", &W::maxBulletsInCartridge);
}

EVAC_DESCRIBE(MyEnemyController) {
    c.base<MyCharacterController>();
    using E = MyEnemyController;
    c.field("distance", &E::distance).field("distanceToBlow", &E::distanceToBlow);
    c.field("bulletIsNear", &E::bulletIsNear).field("weaponInHand", &E::weaponInHand);
    c.op("OnDead", &E::OnDead);
}

using platform::Vec2;

// hitId serves twice: as the trigger fired by TakeDamage and as the state name hash compared in
// ConditionReload. That comparison matches only while the animator's hit state has the same name
// as the trigger.
MyEnemyController::MyEnemyController()
    : deadId(platform::Animator::StringToHash("DEAD")), hitId(platform::Animator::StringToHash("HIT")) {}

void MyEnemyController::InitComponents() {
    MyCharacterController::InitComponents();
    ownCollider = GetComponent<platform::BoxCollider2D>();
    if (!rigidBody)
        platform::Log::Error("MyEnemyController on '" + gameObject().path() + "' has no RigidBody2D");
    if (!ownCollider)
        platform::Log::Error("MyEnemyController on '" + gameObject().path() + "' has no BoxCollider2D");
}

void MyEnemyController::OnStart() {
    InitComponents();
    EnemyBehavior* behavior = GetComponent<EnemyBehavior>();
    // aiRoot is a plain pointer into this behaviour, so the Ref is kept beside it and tested
    // before each use of the tree; the pointer alone would not show that its owner is gone.
    behavior_ = behavior;
    aiRoot = behavior ? behavior->aiRoot.get() : nullptr;
    if (!aiRoot)
        platform::Log::Error("MyEnemyController on '" + gameObject().path() +
                             "' has no EnemyBehavior; it stands still");
    // A direction of length 1 to the right; with a zero vector OnMovement would give no motion
    // whatever speedX is.
    movementSettings.velocity = {1.0f, 0.0f};
    if (MyPlayerController* soldier = SceneController::Of(world()).playerController.get()) {
        // The handler keeps a Ref and resolves it when the enemy dies, so a soldier destroyed in
        // the meantime is skipped rather than reached through a stale pointer.
        platform::Ref<MyPlayerController> him = soldier;
        deathHandler.Subscribe(soldier, [him] {
            if (MyPlayerController* p = him.get()) p->CommentEnemyDeath();
        });
    }
    gameObject().SetActive(false);
    animationSettings.attackPlaybackSpeed = ResourcesController::Of(world()).enemySpeed;
}

void MyEnemyController::OnFrame() {
    if (aiRoot && behavior_) aiRoot->Tick();
    OnAnimate();
}

void MyEnemyController::TakeDamage(int damage) {
    // Blows after death change nothing: no further health loss, tree reset or hit reaction.
    if (dead) return;
    if (aiRoot && behavior_) aiRoot->ResetChildren();
    SetHealth(Health() - damage);
    if (Health() > 0) {
        if (platform::Animator* anim = bodyAnimator.get()) anim->SetTrigger(hitId);
    }
}

void MyEnemyController::TakeDamage(int damage, Vec2 velocity, Vec2 pos) {
    if (dead) return;
    if (aiRoot && behavior_) aiRoot->ResetChildren();
    SetHealth(Health() - damage);
    // Only a survivor gets the HIT trigger. At 0 or below the animator is left alone here, because
    // OnDead will fire DEAD.
    if (Health() > 0) {
        if (platform::Animator* anim = bodyAnimator.get()) anim->SetTrigger(hitId);
        HitEffect(velocity, pos);
        return;
    }
    const bool right = movementSettings.facingRight;
    // Facing right, a blow with velocity.x of 12 comes from behind and gives 2; facing left, the
    // same blow gives 1. A blow without horizontal speed gives 1 as well. The choice is stored now
    // because OnDead runs later and is not told about the blow.
    const bool fromBehind = (velocity.x > 0.0f && right) || (velocity.x < 0.0f && !right);
    movementSettings.deadType = fromBehind ? 2 : 1;
    HitEffect(velocity, pos);
}

void MyEnemyController::OnDead() {
    movementSettings.isCrawling = false;
    if (platform::Animator* anim = bodyAnimator.get()) {
        anim->SetTrigger(deadId);
        // Only the layer's weight is lowered; the isFiring flag stays as it was until
        // SetIsFiring(false) or a call of IsFiring() in the DEAD state clears it.
        anim->SetLayerWeight(attackLayerIndex, 0.0f);
    }
    if (platform::BoxCollider2D* col = ownCollider.get()) col->setEnabled(false);
    // Stopped before it turns kinematic, since a kinematic body keeps moving at the velocity it
    // has.
    StopBody();
    if (platform::RigidBody2D* body = rigidBody.get()) body->setIsKinematic(true);
    ApplyCollider(movementSettings.colliderSizeCrawl, movementSettings.colliderOffsetCrawl);
    // The level's sound manager is not part of this build; the death sound goes out through the
    // enemy's own audio source.
    if (auto* source = GetComponent<platform::AudioSource>())
        if (const platform::AudioClip* clip = ResourcesController::Of(world()).enemyDeath)
            source->PlayOneShot(clip);
    // Subscribers run while `dead` is still false, so a handler must not rely on that flag.
    deathHandler.Invoke();
    dead = true;
    if (world().trace().enabled()) {
        const platform::Vec3 at = transform().position();
        world().trace().Emit("enemy_dead", {{"x", at.x}, {"y", at.y}});
    }
}

// Both components of the velocity are replaced: a direction of (-1, 0) with speedX 3 sets (-3, 0),
// so vertical speed is overwritten too.
void MyEnemyController::OnMovement() {
    if (platform::RigidBody2D* body = rigidBody.get())
        body->setVelocity(movementSettings.velocity * movementSettings.speedX);
}

void MyEnemyController::Attack() {
    if (weaponInHand.bulletsInCartridge > 0) --weaponInHand.bulletsInCartridge;
}

bool MyEnemyController::IsFiring() {
    if (currentState == CharacterStates::DEAD) {
        isFiring = false;
        return false;
    }
    return isFiring;
}

void MyEnemyController::SetIsFiring(bool value) {
    isFiring = value;
    if (platform::Animator* anim = bodyAnimator.get())
        anim->SetLayerWeight(attackLayerIndex, value ? 1.0f : 0.0f);
}

void MyEnemyController::FlipToThePlayer() {
    const float x = transform().position().x;
    const float px = LevelState::Of(world()).soldierPosition.x;
    MovementSettings& m = movementSettings;
    // Equality counts as the left side: facing right at the same x he turns left, and on the next
    // call he stays, so he does not flip back and forth. Negating the scale keeps its size but
    // relies on its sign having matched facingRight before.
    if ((m.facingRight && px <= x) || (!m.facingRight && px > x)) {
        m.facingRight = !m.facingRight;
        platform::Vec3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().setLocalScale(scale);
    }
}

void MyEnemyController::OnTriggerEnter(platform::Collider& other) {
    // Only notes the touch; the turn happens when the tree calls ChangeCurrentDirection.
    if (other.gameObject().CompareTag("PatrolPoint")) changeDirection = true;
}

// ---------------------------------------------------------------------------------------------- blocks

void MyEnemyController::ApplyCollider(Vec2 size, Vec2 offset) {
    if (platform::BoxCollider2D* col = ownCollider.get()) {
        col->setSize(size);
        col->setOffset(offset);
    }
}

void MyEnemyController::StopBody() {
    if (platform::RigidBody2D* body = rigidBody.get()) body->setVelocity({});
}

void MyEnemyController::CheckStandPosition() {
    // Gets up only from a crawl, so a standing enemy's collider is not set again on each call.
    if (!bulletIsNear && movementSettings.isCrawling) GetUp();
}

void MyEnemyController::GetUp() {
    movementSettings.isCrawling = false;
    ApplyCollider(movementSettings.colliderSizeStandUp, movementSettings.colliderOffsetStandUp);
}

void MyEnemyController::Crawl() {
    movementSettings.isCrawling = true;
    ApplyCollider(movementSettings.colliderSizeCrawl, movementSettings.colliderOffsetCrawl);
    StopBody();
}

void MyEnemyController::Patrol() {
    SetIsFiring(false);
}

bool MyEnemyController::ConditionSet() {
    // Answers before the distance test, so a dead or threatened enemy does not have his firing
    // switched off by it.
    if (dead || bulletIsNear) return true;
    return PlayerDistanceControl();
}

bool MyEnemyController::PlayerDistanceControl() {
    if (dead) return false;
    const platform::Vec3 d = LevelState::Of(world()).soldierPosition - transform().position();
    // Squares are compared to avoid a root, and z counts as well: with distance 5, an offset of
    // (3, 4, 0) gives 25 <= 25 and is in sight.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= distance * distance) return true;
    SetIsFiring(false);
    return false;
}

// True means that no reload is due: he is dead, has shots left, or is in the hit state on layer 0.
// An empty cartridge without an animator gives false.
bool MyEnemyController::ConditionReload() {
    if (dead || weaponInHand.bulletsInCartridge > 0) return true;
    const platform::Animator* anim = bodyAnimator.get();
    return anim && anim->GetCurrentAnimatorStateInfo(0).shortNameHash == hitId;
}

// A condition with an effect: when it fails it also lowers the firing layer.
bool MyEnemyController::ThereAreAmmo() {
    if (weaponInHand.bulletsInCartridge > 0 && !weaponInHand.isReloading) return true;
    SetIsFiring(false);
    return false;
}

void MyEnemyController::OnIdle() {
    StopBody();
}

// Makes no bullet itself; it raises the firing layer, and the clip's event calls EnemyGun::Shoot.
void MyEnemyController::OnAttack() {
    StopBody();
    SetIsFiring(true);
}

// Turns only the walking direction, (1, 0) into (-1, 0), and leaves facingRight alone. Clearing
// the flag makes one touch count for one turn.
void MyEnemyController::ChangeCurrentDirection() {
    movementSettings.velocity = movementSettings.velocity * -1.0f;
    changeDirection = false;
}
