/*
 * Runs the soldier's body. Each frame OnMovement tests the ground, handles landings and turns the
 * requested direction into velocity; animation and sorting layer follow, while the physics step
 * adds extra fall gravity. The damage overloads end in SetHealth, which raises OnDead once health
 * is used up, and Dead then switches the controls off and enters the DEAD state. Falls are
 * measured from lastGroundPosition in LevelState, which OnStart, a jump and a landing write.
 * OnStart has to run first, since it finds the components and subscribes Dead.
 */
#include "player/my_player_controller.hpp"
#include "game/level_state.hpp"

#include <algorithm>
#include <cmath>

#include "audio/character_sound_manager.hpp"
#include "combat/bullet_pool.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "player/change_player.hpp"

using platform::Vec2;
using platform::Vec3;

EVAC_DESCRIBE(MyPlayerController) {
    c.base<MyCharacterController>();
    using P = MyPlayerController;
    c.field("playerOnTheGround", &P::playerOnTheGround).layer().field("playerInAir", &P::playerInAir).layer();
    c.field("circleCollider", &P::circleCollider).field("velocityYLimit", &P::velocityYLimit);
    c.field("spriteRenderer", &P::spriteRenderer).field("bonusGrav", &P::bonusGrav);
    c.field("distToGround", &P::distToGround).field("groundLayer", &P::groundLayer);
    c.field("spriteLayerOnGround", &P::spriteLayerOnGround).field("spriteLayerOnJump", &P::spriteLayerOnJump);
    c.field("distanceToAltitudeDeath", &P::distanceToAltitudeDeath);
    c.field("spriteRenderOffset", &P::spriteRenderOffset);
    c.field("weaponInHand", &P::weaponInHand);
    // SetCommentWasShown and SetFireDamageTrue are also passed to Invoke as strings below, so a
    // rename has to change both places.
    c.op("Dead", &P::Dead);
    c.op("SetCommentWasShown", &P::SetCommentWasShown);
    c.op("SetFireDamageTrue", &P::SetFireDamageTrue);
    c.op("CommentEnemyDeath", &P::CommentEnemyDeath);
    c.op("TakeHeath", &P::TakeHeath);
    c.routine("Reload", &P::Reload);
}

EVAC_DESCRIBE(Weapon) {
    c.field("bulletsInCartridge", &Weapon::bulletsInCartridge);
    c.field("maxBulletsInCartridge", &Weapon::maxBulletsInCartridge);
    c.field("bulletsInReserve", &Weapon::bulletsInReserve);
    c.field("maxBulletsInReserve", &Weapon::maxBulletsInReserve);
    c.field("bulletSpawn", &Weapon::bulletSpawn);
    c.field("speed", &Weapon::speed);
}

namespace {
ResourcesController& Res(platform::World& world) {
    return ResourcesController::Of(world);
}
}  // namespace

// ---------------------------------------------------------------------------------------------- lifecycle

void MyPlayerController::OnStart() {
    // The start position is the reference for the first landing, so a soldier placed high above
    // the ground can die of that first fall.
    LevelState::Of(world()).lastGroundPosition = transform().position();
    InitComponents();
    charSound = GetComponent<CharacterSoundManager>();
    FillCartridge();
    // The level set-up drew the HUD before the cartridge was filled.
    SceneController::Of(world()).UpdateUI();
    OnDead.Subscribe(this, [this] { Dead(); });
    changePlayer = GetComponent<ChangePlayer>();
    if (ChangePlayer* change = changePlayer.get())
        change->CheckCurrentAnimator(LevelState::Of(world()).weaponInHand);
}

void MyPlayerController::InitComponents() {
    MyCharacterController::InitComponents();
    // Without a box collider IsGrounded stays false, so he can neither jump nor crawl.
    ownCollider = GetComponent<platform::BoxCollider2D>();
    changePlayer = GetComponent<ChangePlayer>();
}

void MyPlayerController::OnFrame() {
    // OnMovement comes first because it refreshes movementSettings.IsGrounded, which
    // CheckSpriteRender reads in the same frame.
    OnMovement();
    OnAnimate();
    CheckSpriteRender();
}

void MyPlayerController::OnPhysicsStep() {
    CheckWeapon();
    platform::RigidBody2D* rigid = rigidBody.get();
    if (!rigid || IsGrounded()) return;
    Vec2 v = rigid->velocity();
    // With bonusGrav 10 and a step of 0.02 s, each step takes 0.2 off the vertical velocity, while
    // rising as well as falling. The limit is negative: at -20, a result of -20.1 is set back to
    // -20.
    v.y -= bonusGrav * world().time().fixedDeltaTime;
    if (v.y <= velocityYLimit) v.y = velocityYLimit;
    rigid->setVelocity(v);
}

// ---------------------------------------------------------------------------------------------- movement

bool MyPlayerController::IsGrounded() const {
    const platform::BoxCollider2D* col = ownCollider.get();
    if (!col) return false;
    const platform::Bounds b = col->bounds();
    const Vec3 up = transform().up();
    const Vec2 down{-up.x, -up.y};
    const float bottom = b.min().y;
    // The two side rays keep him grounded when just an edge of the collider is over a ledge and
    // its centre hangs in the air.
    const Vec2 origins[3] = {{b.center.x, bottom}, {b.min().x, bottom}, {b.max().x, bottom}};
    const platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world());
    for (const Vec2& origin : origins) {
        if (physics.Raycast(origin, down, distToGround, groundLayer, false)) return true;
    }
    return false;
}

void MyPlayerController::SetPhysicsLayer(int layer) {
    gameObject().setLayer(layer);
    if (platform::GameObject* circle = circleCollider.get()) circle->setLayer(layer);
}

void MyPlayerController::OnMovement() {
    platform::RigidBody2D* rigid = rigidBody.get();
    if (!rigid) return;
    MovementSettings& m = movementSettings;
    m.IsGrounded = IsGrounded();
    // The physics layer doubles as the memory of having been in the air: grounded with another
    // layer means a landing, so the fall test runs on that change and not on every frame he
    // stands.
    if (m.IsGrounded && gameObject().layer() != playerOnTheGround) {
        SetPhysicsLayer(playerOnTheGround);
        if (platform::SpriteRenderer* r = spriteRenderer.get()) r->setSortingLayerID(spriteLayerOnGround);
        const Vec3 here = transform().position();
        // With a limit of 5, going from y 8 to y 2 makes 6 and deals 100 damage, and so does
        // landing 6 higher, as the difference is absolute. Healing has no cap, so with 120 health
        // he survives with 20.
        if (std::fabs(here.y - LevelState::Of(world()).lastGroundPosition.y) > distanceToAltitudeDeath) {
            TakeDamage(100, Vec2{}, MuzzlePoint());
        }
        LevelState::Of(world()).lastGroundPosition = here;
    } else if (rigid->velocity().y < 0.0f) {
        SetPhysicsLayer(playerInAir);
    }
    const Vec2 v = rigid->velocity();
    // Crawling holds him still on both axes. Otherwise just the horizontal part is replaced, so
    // jumps and gravity keep their vertical velocity.
    rigid->setVelocity(m.isCrawling ? Vec2{} : Vec2{m.speedX * m.velocity.x, v.y});
    if (!m.isCrawling && m.IsGrounded && rigid->velocity().x != 0.0f) {
        CharacterSoundManager* sound = charSound.get();
        if (sound && !sound->IsEffectPlaying()) PlayEffect(Res(world()).step1);
    }
}

void MyPlayerController::CheckSpriteRender() {
    platform::SpriteRenderer* r = spriteRenderer.get();
    if (!r) return;
    const bool grounded = movementSettings.IsGrounded;
    const float height = std::fabs(transform().position().y - LevelState::Of(world()).lastGroundPosition.y);
    // From the ground up to spriteRenderOffset the sorting layer stays as it is, so small hops do
    // not switch it.
    if (!grounded && height > spriteRenderOffset && r->sortingLayerID() != spriteLayerOnJump) {
        r->setSortingLayerID(spriteLayerOnJump);
    } else if (grounded && r->sortingLayerID() != spriteLayerOnGround) {
        r->setSortingLayerID(spriteLayerOnGround);
    }
}

void MyPlayerController::SetVelocityX(float value) {
    movementSettings.velocity.x = value;
    if (value != 0.0f) Flip();
}

void MyPlayerController::OnStateChange(CharacterStates newState) {
    if (currentState == CharacterStates::DEAD) return;
    if (newState == CharacterStates::JUMP && IsGrounded()) {
        LevelState::Of(world()).lastGroundPosition = transform().position();
        if (platform::Animator* anim = bodyAnimator.get()) anim->SetTrigger(animationSettings.jumpId);
        if (platform::RigidBody2D* rigid = rigidBody.get()) {
            rigid->setCollisionDetectionMode(platform::CollisionDetectionMode2D::Continuous);
            // The vertical velocity is cleared first so that the impulse gives the same jump
            // whether he was sinking or rising a little at take-off.
            rigid->setVelocity({rigid->velocity().x, 0.0f});
            rigid->AddForce({0.0f, movementSettings.speedY}, platform::ForceMode2D::Impulse);
        }
        PlayVoice(Res(world()).jump);
    }
    currentState = newState;
}

void MyPlayerController::SetIsCrawl(bool value) {
    if (noCrawlArea && value) {
        if (!commentWasShown) {
            Invoke("SetCommentWasShown", 2.0f);
            commentWasShown = true;
            GetComment(PlayerCommentType::cantcrawl);
        }
        value = false;
    }
    // A refusal also writes the standing size back below, so a crawling soldier who loses the
    // ground stands up at the next request.
    if (currentState == CharacterStates::DEAD || !IsGrounded()) value = false;
    if (platform::BoxCollider2D* col = ownCollider.get()) {
        col->setSize(value ? movementSettings.colliderSizeCrawl : movementSettings.colliderSizeStandUp);
        col->setOffset(value ? movementSettings.colliderOffsetCrawl : movementSettings.colliderOffsetStandUp);
    }
    movementSettings.isCrawling = value;
}

void MyPlayerController::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.collider || !collision.gameObject->CompareTag("Ground")) return;
    platform::RigidBody2D* rigid = rigidBody.get();
    // Rising into ground while the rays below find none means he has struck its side or edge on
    // the way up, which triggers the climb animation.
    if (!rigid || IsGrounded() || rigid->velocity().y <= 0.0f) return;
    if (platform::Animator* anim = bodyAnimator.get()) anim->SetTrigger(animationSettings.climbId);
}

// ---------------------------------------------------------------------------------------- fire and rocks

void MyPlayerController::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("Fire")) {
        TakeDamage(5);
    } else if (other.gameObject().CompareTag("Rock") && fireDamage) {
        TakeDamage(5);
        fireDamage = false;
        Invoke("SetFireDamageTrue", 3.0f);
    }
}

// Goes on hurting while he stays at a rock. After an entry at 0 s the flag returns at 3 s, so the
// next hits come at about 3, 4.5 and 6 s. The flag is shared by all rocks, so a second one adds
// nothing during the pause.
void MyPlayerController::OnTriggerStay(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Rock") || !fireDamage) return;
    TakeDamage(5);
    fireDamage = false;
    Invoke("SetFireDamageTrue", 1.5f);
}

// ---------------------------------------------------------------------------------------- health, death

void MyPlayerController::SetHealth(int value) {
    health = value;
    SceneController::Of(world()).UpdateUI();
    if (world().trace().enabled()) world().trace().Emit("player_health", {{"health", health}});
    // Health may go below zero: 5 minus 100 is stored as -95. The dead flag keeps later changes
    // from raising OnDead again.
    if (health <= 0 && !dead) OnDead.Invoke();
}

void MyPlayerController::ChooseDeadType(Vec2 velocity) {
    const bool right = movementSettings.facingRight;
    // A hit moving the way he faces gives 2, one coming at his front gives 1: facing right with
    // velocity.x 3 gives 2. At 0 the earlier value stays.
    if (velocity.x > 0.0f) movementSettings.deadType = right ? 2 : 1;
    if (velocity.x < 0.0f) movementSettings.deadType = right ? 1 : 2;
}

void MyPlayerController::HurtReaction() {
    // On a fatal hit SetHealth has already led to Dead, and the hit trigger must not follow the
    // death trigger.
    if (dead) return;
    if (platform::Animator* anim = bodyAnimator.get()) anim->SetTrigger(animationSettings.hitId);
    PlayOneShot(Res(world()).playerDamage);
}

void MyPlayerController::TakeDamage(int damage, Vec2 velocity, Vec2 pos) {
    // Aboard, the level is won: a rock or bite still on its way does not turn it into a loss. Once the
    // level is over (won, or he is dead) nothing hurts him any more.
    if (inHelicopter || dead || SceneController::Of(world()).levelOver()) return;
    // Chosen before SetHealth, which may start the death; HitEffect comes after it, because the
    // blood depends on the health that is left.
    ChooseDeadType(velocity);
    SetHealth(Health() - damage);
    HurtReaction();
    HitEffect(velocity, pos);
}

void MyPlayerController::TakeDamage(int damage, Vec2 velocity) {
    if (dead || inHelicopter || SceneController::Of(world()).levelOver()) return;
    SetHealth(Health() - damage);
    HurtReaction();
    HitEffect(velocity, MuzzlePoint());
}

void MyPlayerController::TakeDamage(int damage) {
    if (dead || inHelicopter || SceneController::Of(world()).levelOver()) return;
    SetHealth(Health() - damage);
    HurtReaction();
}

void MyPlayerController::TakeHeath(int amount) {
    SetHealth(Health() + amount);
    SceneController::Of(world()).UpdateUI();
    PlayVoice(Res(world()).takeHealth);
}

void MyPlayerController::Dead() {
    platform::Animator* anim = bodyAnimator.get();
    if (anim) anim->SetTrigger(animationSettings.deadId);
    PlayOneShot(Res(world()).enemyDeath);
    // The body lies in the crawling collider. SetIsCrawl would put the standing size back even on
    // a dead soldier, so the controls that call it have to stop too.
    if (platform::BoxCollider2D* col = ownCollider.get()) {
        col->setSize(movementSettings.colliderSizeCrawl);
        col->setOffset(movementSettings.colliderOffsetCrawl);
    }
    // The controls stop: the input holder on this object is disabled by name, so the body does not
    // depend on the input classes.
    for (const auto& c : gameObject().components()) {
        if (c->className() == "MyPlayerUIController") c->setEnabled(false);
    }
    if (platform::RigidBody2D* rigid = rigidBody.get()) rigid->setVelocity({});
    movementSettings.velocity = {};
    dead = true;
    // From here on OnStateChange refuses every request, so DEAD is final.
    OnStateChange(CharacterStates::DEAD);
    // Left true, this would make OnMovement zero the vertical velocity each frame and hold a body
    // in the air.
    movementSettings.isCrawling = false;
    movementSettings.IsGrounded = true;
    if (anim) anim->SetTrigger(animationSettings.deadId);
    if (world().trace().enabled()) world().trace().Emit("player_dead");
}

// ---------------------------------------------------------------------------------------------- remarks

void MyPlayerController::GetComment(PlayerCommentType type) {
    BulletPool* pool = SceneController::Of(world()).playerBulletPool.get();
    // Without a pool or a free bubble the remark is dropped, though the callers have already set
    // commentWasShown and wait out the 2 seconds all the same.
    if (!pool) return;
    platform::GameObject* bubble = pool->getComment();
    if (!bubble) return;
    bubble->transform().setPosition(transform().position() + Vec3{0.0f, 2.0f, 0.0f});
    std::u16string text =
        type == PlayerCommentType::enemyDeath ? Res(world()).GetPlayerComment() : u"Can't crouch here";
    // The bubble's text box is the first UI text under it (its CommentController's commentText).
    if (auto* label = bubble->GetComponentInChildren<platform::Text>()) label->text = std::move(text);
}

void MyPlayerController::CommentEnemyDeath() {
    if (commentWasShown) return;
    // A failed draw leaves the flag alone, so the next enemy death gets its own chance of a
    // remark.
    if (world().random().Range(0, 2) != 0) return;
    Invoke("SetCommentWasShown", 2.0f);
    commentWasShown = true;
    GetComment(PlayerCommentType::enemyDeath);
}

// ---------------------------------------------------------------------------------------------- sound

void MyPlayerController::PlayVoice(const platform::AudioClip* clip) {
    if (CharacterSoundManager* sound = charSound.get()) sound->PlaySingle(clip);
}

void MyPlayerController::PlayEffect(const platform::AudioClip* clip) {
    if (CharacterSoundManager* sound = charSound.get()) sound->PlayEffect(clip);
}

void MyPlayerController::PlayOneShot(const platform::AudioClip* clip) {
    SoundManager::Of(world()).PlayOneShot(clip);
}

Vec2 MyPlayerController::MuzzlePoint() const {
    if (platform::GameObject* muzzle = weaponInHand.bulletSpawn.get())
        return muzzle->transform().position().xy();
    return transform().position().xy();
}
