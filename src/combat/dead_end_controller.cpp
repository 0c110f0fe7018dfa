/*
 * Wears a barricade down hit by hit and changes its look as strength falls. TakeDamage subtracts
 * the wear of the weapon in hand, turns the rest into a phase through PhaseOf, and acts on that
 * phase. Flying pieces come from the level's block parts pool through ThrowPiece, which does
 * nothing if the pool is unset or has no piece to give. CheckRenders guards each hit, because the
 * phases index three pictures directly.
 */
#include "combat/dead_end_controller.hpp"

#include <string>

#include "audio/sound_manager.hpp"
#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(DeadEndController) {
    using D = DeadEndController;
    c.field("_renders", &D::_renders).field("currentDamagePhase", &D::currentDamagePhase);
    c.field("smallScale", &D::smallScale).field("normalScale", &D::normalScale).field("radius", &D::radius);
    c.field("phase1_sprite", &D::phase1_sprite).field("phase2_sprite", &D::phase2_sprite);
    c.field("phase3_sprite", &D::phase3_sprite).field("health", &D::health);
    c.op("TakeDamage", &D::TakeDamage);
}

int DeadEndController::WearOfWeaponInHand() {
    switch (MyPlayerController::weaponType) {
        case WeaponType::shootgun:
            return 35;
        case WeaponType::rifle:
            return 25;
        // The pistol shares the final return, so a value outside the three cases also costs 10.
        case WeaponType::pistol:
            break;
    }
    return 10;
}

int DeadEndController::PhaseOf(int strength, int current) {
    if (strength >= 100) return current;
    if (strength >= 60) return 1;
    if (strength >= 30) return 2;
    return 3;
}

void DeadEndController::OnStart() {
    _col = GetComponent<platform::Collider>();
    CheckRenders();
}

bool DeadEndController::CheckRenders() {
    bool complete = _renders.size() >= 3;
    // Testing complete first ends the loop before a list shorter than three is indexed.
    for (std::size_t i = 0; complete && i < 3; ++i)
        complete = static_cast<bool>(_renders[i]);
    // The check runs again on every hit, so the flag keeps the log to one message per barricade.
    if (!complete && !reported_) {
        reported_ = true;
        platform::Log::Error("DeadEndController on '" + gameObject().path() +
                             "': _renders needs three pictures, has " + std::to_string(_renders.size()));
    }
    return complete;
}

void DeadEndController::ThrowPiece(platform::Vec3 at, platform::Vec2 scale) {
    PoolObject* pool = SceneController::Instance()._blockPartsPool.get();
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
    if (!_renders[0]->isVisible()) return;
    const platform::Vec3 here = transform().position();
    ThrowPiece(here, smallScale);
    health -= WearOfWeaponInHand();
    // From 100, rifle hits of 25 leave 75, 50 and 25, which give phases 1, 2 and 3.
    currentDamagePhase = PhaseOf(health, currentDamagePhase);
    const ResourcesController& res = ResourcesController::_Instance();
    SoundManager::Instance().PlayOneShot(res.blockHit);
    switch (currentDamagePhase) {
        case 1:
        case 2: {
            const platform::Sprite* picture = currentDamagePhase == 1 ? phase1_sprite : phase2_sprite;
            for (std::size_t i = 0; i < 3; ++i)
                _renders[i]->sprite = picture;
            break;
        }
        case 3: {
            _renders[0]->sprite = phase3_sprite;
            _renders[0]->size = {1.0f, 1.0f};
            _renders[1]->gameObject().SetActive(false);
            _renders[2]->gameObject().SetActive(false);
            // Only the collider goes off; the object stays active and shows phase3_sprite as the
            // remains.
            if (platform::Collider* col = _col.get()) col->setEnabled(false);
            // With the chip before the switch and the piece after it, a collapse asks the pool for
            // five pieces and plays the smash sound three times.
            for (std::size_t i = 0; i < 3; ++i) {
                ThrowPiece(_renders[i]->transform().position(), normalScale * 1.5f);
                SoundManager::Instance().PlayOneShot(res.blockSmash);
            }
            break;
        }
        // PhaseOf yields 4 only by handing back the current value, so this needs the field to hold
        // 4 already and the strength after the hit to be 100 or more.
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
