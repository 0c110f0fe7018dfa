/*
 * Ties the PlayerType fields to the names used for them in the asset data. Changing a string here
 * means changing the data files under player_types as well.
 */
#include "player/player_type.hpp"

#include "platform/animation/animator_controller.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(PlayerType) {
    c.assetFolder("player_types");
    c.field("animator", &PlayerType::animator);
    c.field("posBulletSpawn", &PlayerType::posBulletSpawn);
    c.field("posBulletScatter", &PlayerType::posBulletScatter);
    c.field("posFlameEffect", &PlayerType::posFlameEffect);
    c.field("weaponKind", &PlayerType::weaponKind);
    c.field("maxBulletsInReserve", &PlayerType::maxBulletsInReserve);
    c.field("maxBulletsInCartridge", &PlayerType::maxBulletsInCartridge);
}
