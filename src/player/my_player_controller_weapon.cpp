// The weapon in the soldier's hand: firing flag, shots, reload and ammunition.
#include <algorithm>
#include "game/level_state.hpp"

#include "audio/character_sound_manager.hpp"
#include "combat/bullet_pool.hpp"
#include "combat/projectile_controller.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/change_player.hpp"
#include "player/my_player_controller.hpp"
#include "player/player_type.hpp"
#include "player/weapon_system.hpp"

using platform::Vec2;

void MyPlayerController::FillCartridge() {
    weaponInHand.bulletsInCartridge = weaponInHand.maxBulletsInCartridge;
}

void MyPlayerController::SetIsFiring(bool value) {
    if (weaponInHand.bulletsInCartridge > 0) {
        isFiring = value;
    } else if (value && weaponInHand.isReloading) {
        isFiring = true;
    } else {
        isFiring = false;
        if (value) {
            CharacterSoundManager* sound = charSound.get();
            if (sound && !sound->IsPlaying()) PlayVoice(ResourcesController::Of(world()).emptyAmmo);
            // The rifle and the shotgun show how many airdrops the level still grants for them. The
            // controls ask every frame while fire is held: one pending hide at a time, not one a frame.
            MissionsManager* missions = SceneController::Of(world()).missionManager.get();
            if (missions && LevelState::Of(world()).weaponInHand != WeaponType::pistol) {
                missions->ShowIco();
                missions->ShowDropScreenOn();
                if (!missions->IsInvoking("ShowDropScreenOff")) missions->Invoke("ShowDropScreenOff", 1.0f);
            }
        }
    }
    if (platform::Animator* anim = bodyAnimator.get())
        anim->SetLayerWeight(attackLayerIndex, isFiring ? 1.0f : 0.0f);
}

bool MyPlayerController::IsFiring() {
    if (currentState == CharacterStates::DEAD) isFiring = false;
    if (weaponInHand.bulletsInCartridge <= 0 && !weaponInHand.isReloading) StartRoutine("Reload");
    return isFiring;
}

void MyPlayerController::CheckWeapon() {
    if (weaponInHand.bulletsInCartridge <= 0) SetIsFiring(false);
}

platform::Routine MyPlayerController::Reload() {
    if (weaponInHand.bulletsInReserve <= 0) co_return;
    const WeaponType reloading = LevelState::Of(world()).weaponInHand;
    weaponInHand.isReloading = true;
    const platform::AudioClip* clip = ResourcesController::Of(world()).reload;
    PlayVoice(clip);
    co_await platform::WaitSeconds{clip ? clip->length : 0.0f};
    if (LevelState::Of(world()).weaponInHand == reloading) {
        const int n = std::clamp(weaponInHand.maxBulletsInCartridge - weaponInHand.bulletsInCartridge, 0,
                                 weaponInHand.bulletsInReserve);
        weaponInHand.bulletsInReserve -= n;
        weaponInHand.bulletsInCartridge += n;
        weaponInHand.isReloading = false;
    } else if (WeaponSystem* weapons = SceneController::Of(world()).weaponSystem.get()) {
        // Switched away during the reload: the weapon that began it is loaded where it is stored now.
        const ChangePlayer* change = changePlayer.get();
        const PlayerType* type = change ? change->TypeOf(reloading) : nullptr;
        const int size = type ? type->maxBulletsInCartridge : 0;
        int& cartridge = weapons->StoredCartridge(reloading);
        int& reserve = weapons->StoredReserve(reloading);
        const int n = std::clamp(size - cartridge, 0, std::max(reserve, 0));
        reserve -= n;
        cartridge += n;
    }
    SceneController::Of(world()).UpdateUI();
}

void MyPlayerController::Attack() {
    // An animation event may still arrive after the cartridge ran dry: no shot from an empty cartridge.
    if (weaponInHand.bulletsInCartridge <= 0) return;
    BulletPool* pool = SceneController::Of(world()).playerBulletPool.get();
    platform::GameObject* bullet = pool ? pool->getPlayerBullet() : nullptr;
    if (!bullet) return;  // every bullet is in flight: the shot is skipped and costs nothing
    const bool right = movementSettings.facingRight;
    bullet->transform().setRotation(right ? 0.0f : -180.0f);
    // The bullet starts inside the soldier at the muzzle's height (it is drawn only from the muzzle on), so
    // that a zombie standing closer than the muzzle is hit rather than skipped.
    const Vec2 muzzle = MuzzlePoint();
    bullet->transform().setPosition({transform().position().x, muzzle.y, 0.0f});
    PlayVoice(ResourcesController::Of(world()).GetShotSound());
    if (auto* projectile = bullet->GetComponent<ProjectileController>()) {
        projectile->velocity = {right ? weaponInHand.speed : -weaponInHand.speed, 0.0f};
        projectile->ThrowProjectile();
    }
    weaponInHand.bulletsInCartridge -= 1;
    SceneController::Of(world()).UpdateUI();
    if (world().trace().enabled()) {
        world().trace().Emit("shot", {{"weapon", static_cast<int>(LevelState::Of(world()).weaponInHand)},
                                      {"loaded", weaponInHand.bulletsInCartridge},
                                      {"reserve", weaponInHand.bulletsInReserve}});
    }
}

void MyPlayerController::TakeAmmo(int ammo) {
    weaponInHand.bulletsInReserve =
        std::clamp(weaponInHand.bulletsInReserve + ammo, 0, std::max(weaponInHand.maxBulletsInReserve, 0));
    SceneController::Of(world()).UpdateUI();
    PlayVoice(ResourcesController::Of(world()).reload);
}

void MyPlayerController::TakeAmmo(int ammo, WeaponType weapon) {
    if (weapon == LevelState::Of(world()).weaponInHand) {
        TakeAmmo(ammo);
        return;
    }
    if (WeaponSystem* weapons = SceneController::Of(world()).weaponSystem.get()) {
        const ChangePlayer* change = changePlayer.get();
        const PlayerType* type = change ? change->TypeOf(weapon) : nullptr;
        const int limit = type ? std::max(type->maxBulletsInReserve, 0) : 0;
        int& stored = weapons->StoredReserve(weapon);
        stored = std::clamp(stored + ammo, 0, limit);
    }
    SceneController::Of(world()).UpdateUI();
    PlayVoice(ResourcesController::Of(world()).reload);
}
