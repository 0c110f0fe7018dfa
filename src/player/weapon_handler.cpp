/*
 * Turns animation events on the body into game effects: a shot is passed to the character, while
 * flame and shell come from the level's pools. The effect points are found by child index under
 * the parent object, so the order of those children matters.
 */
#include "player/weapon_handler.hpp"
#include "game/level_state.hpp"

#include "platform/core/world.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "player/my_character_controller.hpp"

using platform::Vec3;

EVAC_DESCRIBE(WeaponHandler) {
    c.field("character", &WeaponHandler::character);
    c.op("Attack", &WeaponHandler::Attack);
    c.op("DoFlame", &WeaponHandler::DoFlame);
    c.op("PlayReload", &WeaponHandler::PlayReload);
}

namespace {
// The child at `index` of the handler's parent object (the character's own object), or null.
platform::Transform* ParentChild(const platform::Component& c, int index) {
    platform::Transform* parent = c.transform().parent();
    // Index 4 needs at least five children; with fewer the answer is null and the caller leaves
    // that effect out.
    if (!parent || parent->childCount() <= index) return nullptr;
    return parent->GetChild(index);
}
}  // namespace

void WeaponHandler::Attack() {
    if (MyCharacterController* ch = character.get()) ch->Attack();
}

void WeaponHandler::DoFlame() {
    SceneController& level = SceneController::Of(world());
    platform::Transform* parent = transform().parent();
    if (!parent) return;
    if (platform::Transform* flamePoint = ParentChild(*this, 3); flamePoint && level.playerFlamePool) {
        if (platform::GameObject* flame = level.playerFlamePool->getPoolItem()) {
            // The parent's x and y scale are copied with their sign, so a parent mirrored with x =
            // -1 gives a mirrored flame.
            const Vec3 s = parent->localScale();
            flame->transform().setLocalScale({s.x, s.y, 1.0f});
            flame->transform().setPosition(flamePoint->position());
            flamePoint->ReserveChildren(16);  // once: room for the flames burning at a time
            flame->transform().SetParent(flamePoint, true);
        }
    }
    // Only the shotgun has its own shells; pistol and rifle share the pistol pool.
    PoolObject* shells = LevelState::Of(world()).weaponInHand == WeaponType::shotgun
                             ? level.playerShellShotgunPool.get()
                             : level.playerShellPistolPool.get();
    if (platform::Transform* shellPoint = ParentChild(*this, 4); shellPoint && shells) {
        // The shell does not depend on the flame: either can be missing while the other still
        // appears.
        if (platform::GameObject* shell = shells->getPoolItem())
            shell->transform().setPosition(shellPoint->position());
    }
}
