/*
 * Names the weapon data's fields and their asset folder for the platform, tying each name to the
 * PlayerType member that holds the value, so weapons can be described as data.
 */
#include "player/player_type.hpp"

#include "platform/animation/animator_controller.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(PlayerType) {
    c.assetFolder("player_types");
    c.field("_anim", &PlayerType::_anim);
    c.field("posBulletSpawn", &PlayerType::posBulletSpawn);
    c.field("posBulletScatter", &PlayerType::posBulletScatter);
    c.field("posFlameEffect", &PlayerType::posFlameEffect);
    c.field("_weaponType", &PlayerType::_weaponType);
    c.field("maxBulletsInBuffel", &PlayerType::maxBulletsInBuffel);
    c.field("maxBulletsInCartridge", &PlayerType::maxBulletsInCartridge);
}
