/*
 * Keeps the soldier's animation asset, his muzzle, flame and shell points and the level's
 * weaponInHand in step. ChangePlayerController puts the asset of the wanted weapon on the
 * animator, then CheckCurrentAnimator reads the animator back and takes the rest from the matching
 * PlayerType. The animator therefore decides what is in hand, not the request.
 */
#include "player/change_player.hpp"
#include "game/level_state.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "player/player_type.hpp"

EVAC_DESCRIBE(ChangePlayer) {
    c.field("currAnim", &ChangePlayer::currAnim);
    c.field("pistolType", &ChangePlayer::pistolType);
    c.field("shotgunType", &ChangePlayer::shotgunType);
    c.field("rifleType", &ChangePlayer::rifleType);
    c.field("bulletSpawn", &ChangePlayer::bulletSpawn);
    c.field("flamePos", &ChangePlayer::flamePos);
    c.field("scatterPos", &ChangePlayer::scatterPos);
}

const PlayerType* ChangePlayer::TypeOf(WeaponType weapon) const {
    switch (weapon) {
        case WeaponType::pistol:
            return pistolType;
        case WeaponType::shotgun:
            return shotgunType;
        case WeaponType::rifle:
            return rifleType;
    }
    return nullptr;
}

void ChangePlayer::OnCreate() {
    // The muzzle flames hang on the flame point while they burn.
    if (platform::GameObject* o = flamePos.get()) o->transform().ReserveChildren(16);
    platform::Animator* anim = currAnim.get();
    if (!anim) return;
    // A weapon without a designer-set type is skipped here and matches nothing later.
    for (const PlayerType* type : {pistolType, shotgunType, rifleType})
        if (type) anim->Prepare(type->animator);
}

void ChangePlayer::CheckCurrentAnimator(WeaponType& weapon) {
    const platform::Animator* anim = currAnim.get();
    if (!anim || !anim->controller) return;
    const struct {
        const PlayerType* type;
        WeaponType weapon;
    } candidates[] = {
        {pistolType, WeaponType::pistol}, {shotgunType, WeaponType::shotgun}, {rifleType, WeaponType::rifle}};
    for (const auto& c : candidates) {
        // The controller is known to be non-null here, so a type with an empty animator cannot
        // match by accident.
        if (c.type && c.type->animator == anim->controller) {
            SetChildPositions(*c.type);
            weapon = c.weapon;
            currentPlayerType = c.type;
            return;
        }
    }
}

void ChangePlayer::SetChildPositions(const PlayerType& t) {
    if (platform::GameObject* o = bulletSpawn.get()) o->transform().setLocalPosition(t.posBulletSpawn);
    if (platform::GameObject* o = flamePos.get()) o->transform().setLocalPosition(t.posFlameEffect);
    if (platform::GameObject* o = scatterPos.get()) o->transform().setLocalPosition(t.posBulletScatter);
}

void ChangePlayer::ChangePlayerController(WeaponType weapon) {
    platform::Animator* anim = currAnim.get();
    const PlayerType* type = TypeOf(weapon);
    if (anim && type && type->animator && anim->controller != type->animator)
        anim->SetController(type->animator);
    // Example: a rifle is asked for while rifleType is null and the pistol asset is playing.
    // TypeOf gives null, the animator keeps its asset, and this call writes pistol back as the
    // weapon in hand.
    CheckCurrentAnimator(LevelState::Of(world()).weaponInHand);
}
