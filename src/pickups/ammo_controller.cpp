/*
 * Watches the soldier's ammunition and health and sends a parachute when one runs short. Both
 * checks take the same path: test the conditions, clear the kind's flag in LevelState, choose the
 * drop point, announce it, then take a parachute from the pool. The cleared flag keeps the next
 * frame's check from sending another, and CanSpawnItem, called by the parachute or its loot item,
 * sets it again.
 */
#include "pickups/ammo_controller.hpp"
#include "game/level_state.hpp"

#include "game/level_ends.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "pickups/loot_pool.hpp"
#include "pickups/plane_pass.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"
#include "player/weapon_system.hpp"

EVAC_DESCRIBE(AmmoController) {
    c.field("spawnOffset", &AmmoController::spawnOffset);
    c.field("healthThreshold", &AmmoController::healthThreshold);
}

void AmmoController::OnStart() {
    plane_ = world().FindObjectOfType<PlanePass>();
    hits_.reserve(16);  // a drop in the level looks along its floor without allocating
}

// Passes only when reserve and cartridge of the weapon in hand are both empty; a single bullet in
// either holds the drop back. Ammunition also needs a missions manager that still allows a drop,
// which health does not.
void AmmoController::CheckAmmoState(MyPlayerController* player) {
    if (!player) return;
    MissionsManager* missions = SceneController::Of(world()).missionManager.get();
    if (!missions || !missions->IsAmmoAvailable()) return;
    if (player->weaponInHand.bulletsInReserve > 0) return;
    if (player->weaponInHand.bulletsInCartridge > 0) return;
    if (!LevelState::Of(world()).canSpawnAmmo || player->dead) return;
    missions->DecrementDropCount();
    // Fixed before the announcement and the spawn: the trace, the crate's picture and later the
    // loot item all read spawnWeaponType, and the soldier may have changed weapons by the time he
    // reaches the crate.
    LevelState::Of(world()).spawnWeaponType = LevelState::Of(world()).weaponInHand;
    LevelState::Of(world()).canSpawnAmmo = false;
    const platform::Vec3 drop = DropPoint(player->transform().position());
    Announce(CollectibleType::ammo, player->transform().position(), drop);
    platform::GameObject* parachute = SpawnLoot(CollectibleType::ammo, drop);
    if (!parachute || parachute->transform().childCount() == 0) return;
    if (auto* crate =
            parachute->transform().GetChild(0)->gameObject().GetComponentInChildren<platform::SpriteRenderer>(
                true))
        WeaponSystem::SetImageAmmoUI(crate, LevelState::Of(world()).spawnWeaponType);
}

// The threshold itself does not count: with healthThreshold 30 a drop comes at 29 but not at 30.
void AmmoController::CheckHealthState(MyPlayerController* player) {
    if (!player || player->Health() >= healthThreshold || !LevelState::Of(world()).canSpawnHealth ||
        player->dead)
        return;
    LevelState::Of(world()).canSpawnHealth = false;
    const platform::Vec3 drop = DropPoint(player->transform().position());
    Announce(CollectibleType::heath, player->transform().position(), drop);
    SpawnLoot(CollectibleType::heath, drop);
}

// The plane is sent by the soldier's position, while the trace records where the crate comes down.
void AmmoController::Announce(CollectibleType type, platform::Vec3 soldier, platform::Vec3 drop) {
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).plane);
    if (PlanePass* plane = plane_.get()) plane->Fly(soldier);
    platform::Trace& trace = world().trace();
    // Leaving here spares building the JSON fields when nobody is tracing.
    if (!trace.enabled()) return;
    nlohmann::json fields{{"kind", CollectibleKindName(type)}, {"x", drop.x}};
    if (type == CollectibleType::ammo)
        fields["weapon"] = static_cast<int>(LevelState::Of(world()).spawnWeaponType);
    trace.Emit("airdrop", std::move(fields));
}

namespace {
constexpr float kProbeHeight = 0.5f;     // metres above the soldier's feet at which walls are looked for
constexpr float kCrateHalfWidth = 0.5f;  // metres: a crate this close to a wall's far side is behind it
}  // namespace

// Only the x of spawnOffset may change; its height and depth are kept. For a soldier at x 10 and
// an offset of 3 the crate comes down at 13, at 7 when a wall closes that side, or at 10 when both
// are closed. hits_ is lent as working space, so its contents mean nothing between calls.
platform::Vec3 AmmoController::DropPoint(platform::Vec3 soldier) {
    platform::Vec3 offset = spawnOffset;
    offset.x = OpenSide(world(), {soldier.x, soldier.y + kProbeHeight}, offset.x, kCrateHalfWidth, hits_);
    return soldier + offset;
}

platform::GameObject* AmmoController::SpawnLoot(CollectibleType effectType, platform::Vec3 pos) {
    LootPool* pool = SceneController::Of(world()).lootPool.get();
    platform::GameObject* parachute = pool ? pool->getLootParachute(effectType) : nullptr;
    // The pool hands the parachute out already active and still where it was last, so it has to be
    // moved here, after its activation.
    if (parachute) parachute->transform().setPosition(pos);
    return parachute;
}

// Static, so that parachutes and loot items can re-arm a kind through the world without finding
// this component. Arming a kind that is already armed changes nothing.
void AmmoController::CanSpawnItem(platform::World& world, CollectibleType kind) {
    switch (kind) {
        case CollectibleType::heath:
            LevelState::Of(world).canSpawnHealth = true;
            break;
        case CollectibleType::ammo:
            LevelState::Of(world).canSpawnAmmo = true;
            break;
    }
}
