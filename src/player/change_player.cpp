/*
 * Ties the soldier's weapon to his animation controller in both directions: ChangePlayerController
 * puts a weapon's asset on the animator, and CheckCurrentAnimator reads the asset back to find the
 * weapon. A match there also places the child points and records the current type, so the asset on
 * the animator decides the weapon state.
 */
#include "player/change_player.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "player/my_player_controller.hpp"
#include "player/player_type.hpp"

EVAC_DESCRIBE(ChangePlayer) {
    c.field("_CurrAnim", &ChangePlayer::_CurrAnim);
    c.field("_PistolType", &ChangePlayer::_PistolType);
    c.field("_ShootgunType", &ChangePlayer::_ShootgunType);
    c.field("_RifleType", &ChangePlayer::_RifleType);
    c.field("bulletSpawn", &ChangePlayer::bulletSpawn);
    c.field("FlamePos", &ChangePlayer::FlamePos);
    c.field("ScatterPos", &ChangePlayer::ScatterPos);
}

const PlayerType* ChangePlayer::TypeOf(WeaponType weapon) const {
    switch (weapon) {
        case WeaponType::pistol:
            return _PistolType;
        case WeaponType::shootgun:
            return _ShootgunType;
        case WeaponType::rifle:
            return _RifleType;
    }
    // A value outside the three cases gives null, and ChangePlayerController then leaves the
    // animator's asset as it is.
    return nullptr;
}

void ChangePlayer::OnCreate() {
    // The muzzle flames hang on the flame point while they burn.
    if (platform::GameObject* o = FlamePos.get()) o->transform().ReserveChildren(16);
    platform::Animator* anim = _CurrAnim.get();
    if (!anim) return;
    for (const PlayerType* type : {_PistolType, _ShootgunType, _RifleType})
        if (type) anim->Prepare(type->_anim);
}

void ChangePlayer::CheckCurrentAnimator(WeaponType& weapon) {
    const platform::Animator* anim = _CurrAnim.get();
    // A null controller has to stop here: it would equal a type whose _anim is unset and select
    // that weapon.
    if (!anim || !anim->controller) return;
    const struct {
        const PlayerType* type;
        WeaponType weapon;
    } candidates[] = {{_PistolType, WeaponType::pistol},
                      {_ShootgunType, WeaponType::shootgun},
                      {_RifleType, WeaponType::rifle}};
    for (const auto& c : candidates) {
        if (c.type && c.type->_anim == anim->controller) {
            SetChildPositions(*c.type);
            weapon = c.weapon;
            currentPlayerType = c.type;
            return;
        }
    }
}

void ChangePlayer::SetChildPositions(const PlayerType& t) {
    if (platform::GameObject* o = bulletSpawn.get()) o->transform().setLocalPosition(t.posBulletSpawn);
    if (platform::GameObject* o = FlamePos.get()) o->transform().setLocalPosition(t.posFlameEffect);
    if (platform::GameObject* o = ScatterPos.get()) o->transform().setLocalPosition(t.posBulletScatter);
}

void ChangePlayer::ChangePlayerController(WeaponType weapon) {
    platform::Animator* anim = _CurrAnim.get();
    const PlayerType* type = TypeOf(weapon);
    if (anim && type && type->_anim && anim->controller != type->_anim) anim->SetController(type->_anim);
    // The class-wide type comes from the asset now on the animator, not from the request. If the
    // rifle is asked for but has no asset while the pistol's is playing, the result is pistol.
    CheckCurrentAnimator(MyPlayerController::weaponType);
}
