/*
 * Turns hits into lost strength, and lost strength into pictures, thrown pieces, sounds and
 * finally an opened passage. A hit runs through TakeDamage: the pictures are checked, the wear is
 * taken from health, PhaseOf turns the rest into a phase, and the phase selects what changes on
 * screen. OnStart has to run first, because it fetches the collider that the collapse switches
 * off. Pieces come from the level's shared blockPartsPool, so a hit can show fewer of them when
 * that pool runs short.
 */
#include "combat/dead_end_controller.hpp"
#include "game/level_state.hpp"

#include <string>

#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(DeadEndController) {
    using D = DeadEndController;
    c.field("renders", &D::renders).field("currentDamagePhase", &D::currentDamagePhase);
    c.field("smallScale", &D::smallScale).field("normalScale", &D::normalScale).field("radius", &D::radius);
    c.field("phase1Sprite", &D::phase1Sprite).field("phase2Sprite", &D::phase2Sprite);
    c.field("phase3Sprite", &D::phase3Sprite).field("health", &D::health);
    c.op("TakeDamage", &D::TakeDamage);
}

// The weapon is read from the level state when the hit lands, so changing weapons while a bullet
// is in flight changes what that bullet takes.
int DeadEndController::WearOfWeaponInHand() {
    switch (LevelState::Of(world()).weaponInHand) {
        case WeaponType::shotgun:
            return 35;
        case WeaponType::rifle:
            return 25;
        case WeaponType::pistol:
            break;
    }
    return 10;
}

// Tests run from the highest bound down and each bound is inclusive. From 100, rifle hits of 25
// leave 75, 50 and 25, which give phases 1, 2 and 3; strength below zero is still phase 3.
int DeadEndController::PhaseOf(int strength, int current) {
    if (strength >= 100) return current;
    if (strength >= 60) return 1;
    if (strength >= 30) return 2;
    return 3;
}

void DeadEndController::OnStart() {
    ownCollider = GetComponent<platform::Collider>();
    CheckRenders();
}

// Runs at start and again on each hit, since a picture can be lost in between; reported_ keeps the
// log to one line per barricade. The size test comes first and guards the indexing in the loop.
bool DeadEndController::CheckRenders() {
    bool complete = renders.size() >= 3;
    for (std::size_t i = 0; complete && i < 3; ++i)
        complete = static_cast<bool>(renders[i]);
    if (!complete && !reported_) {
        reported_ = true;
        platform::Log::Error("DeadEndController on '" + gameObject().path() +
                             "': _renders needs three pictures, has " + std::to_string(renders.size()));
    }
    return complete;
}

// A missing pool or piece is passed over in silence, so the rest of the hit still takes effect.
void DeadEndController::ThrowPiece(platform::Vec3 at, platform::Vec2 scale) {
    PoolObject* pool = SceneController::Of(world()).blockPartsPool.get();
    if (!pool) return;
    if (platform::GameObject* piece = pool->getPoolItem()) {
        piece->transform().setPosition(at);
        piece->transform().setLocalScale({scale.x, scale.y, 1.0f});
    }
}

void DeadEndController::TakeDamage() {
    // Without its three pictures the barricade cannot show its phases; it is left standing.
    if (!CheckRenders()) return;
    // Worn only while its main picture is on screen.
    if (!renders[0]->isVisible()) return;
    // Kept for both throws of this hit, the chip before the wear and the larger piece at the end.
    const platform::Vec3 here = transform().position();
    ThrowPiece(here, smallScale);
    health -= WearOfWeaponInHand();
    // Worked out after the wear, so the pictures show the strength that is left, not the strength
    // before the hit.
    currentDamagePhase = PhaseOf(health, currentDamagePhase);
    const ResourcesController& res = ResourcesController::Of(world());
    SoundManager::Of(world()).PlayOneShot(res.blockHit);
    switch (currentDamagePhase) {
        case 1:
        case 2: {
            const platform::Sprite* picture = currentDamagePhase == 1 ? phase1Sprite : phase2Sprite;
            for (std::size_t i = 0; i < 3; ++i)
                renders[i]->sprite = picture;
            break;
        }
        case 3: {
            // Only the main picture stays, as the rubble; the two tops are hidden, but their
            // transforms are still read below to place the pieces.
            renders[0]->sprite = phase3Sprite;
            renders[0]->size = {1.0f, 1.0f};
            renders[1]->gameObject().SetActive(false);
            renders[2]->gameObject().SetActive(false);
            // This is what opens the passage: the object itself stays active, so its collider has
            // to be switched off separately.
            if (platform::Collider* col = ownCollider.get()) col->setEnabled(false);
            // One enlarged piece and one smash sound for each picture. With the chip and the usual
            // piece, a collapse asks the pool for five items.
            for (std::size_t i = 0; i < 3; ++i) {
                ThrowPiece(renders[i]->transform().position(), normalScale * 1.5f);
                SoundManager::Of(world()).PlayOneShot(res.blockSmash);
            }
            break;
        }
        case 4:
            gameObject().SetActive(false);
            break;
        default:
            break;
    }
    ThrowPiece(here, normalScale);
    if (world().trace().enabled())
        world().trace().Emit("barricade", {{"phase", currentDamagePhase}, {"health", health}});
}
