/*
 * Describes Mission's data to the platform: the asset folder first, then a name and a member
 * pointer for each value. Nothing is computed or checked here, so relations between values, such
 * as a minimum delay below its maximum, are up to the data.
 */
#include "game/mission.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(Mission) {
    c.assetFolder("missions");
    // Name and member are given separately, and every pair here has the same spelling. Renaming a
    // member alone keeps the described name; changing the string changes the name.
    c.field("rifleAmmoCountLootBox", &Mission::rifleAmmoCountLootBox);
    c.field("shotgunAmmoCountLootBox", &Mission::shotgunAmmoCountLootBox);
    c.field("pistolAmmoCountLootBox", &Mission::pistolAmmoCountLootBox);
    c.field("minEnemySpawnDelay", &Mission::minEnemySpawnDelay);
    c.field("maxEnemySpawnDelay", &Mission::maxEnemySpawnDelay);
    c.field("rifleAmmoCount", &Mission::rifleAmmoCount);
    c.field("shotgunAmmoCount", &Mission::shotgunAmmoCount);
    c.field("killZombiesMission", &Mission::killZombiesMission);
    c.field("collectExamplesMission", &Mission::collectExamplesMission);
    c.field("initRifleBulletInReserve", &Mission::initRifleBulletInReserve);
    c.field("initShotgunBulletInReserve", &Mission::initShotgunBulletInReserve);
    c.field("initPistolBulletInReserve", &Mission::initPistolBulletInReserve);
    // Easy, Medium and Hard are separate fields, so a new number per difficulty takes three lines
    // here and three members.
    c.field("maxEnemyInSceneEasy", &Mission::maxEnemyInSceneEasy);
    c.field("maxEnemyInSceneMedium", &Mission::maxEnemyInSceneMedium);
    c.field("maxEnemyInSceneHard", &Mission::maxEnemyInSceneHard);
    c.field("maxEnemyInSceneInitEasy", &Mission::maxEnemyInSceneInitEasy);
    c.field("maxEnemyInSceneInitMedium", &Mission::maxEnemyInSceneInitMedium);
    c.field("maxEnemyInSceneInitHard", &Mission::maxEnemyInSceneInitHard);
    // Two-part values (x and y) go through the same call as the ints and floats.
    c.field("enemyInitMaxSpeedEasy", &Mission::enemyInitMaxSpeedEasy);
    c.field("enemyInitMaxSpeedMedium", &Mission::enemyInitMaxSpeedMedium);
    c.field("enemyInitMaxSpeedHard", &Mission::enemyInitMaxSpeedHard);
    c.field("enemyInitMinSpeedEasy", &Mission::enemyInitMinSpeedEasy);
    c.field("enemyInitMinSpeedMedium", &Mission::enemyInitMinSpeedMedium);
    c.field("enemyInitMinSpeedHard", &Mission::enemyInitMinSpeedHard);
    c.field("enemyDamageEasy", &Mission::enemyDamageEasy);
    c.field("enemyDamageMedium", &Mission::enemyDamageMedium);
    c.field("enemyDamageHard", &Mission::enemyDamageHard);
    c.field("explodeDamageEasy", &Mission::explodeDamageEasy);
    c.field("explodeDamageMedium", &Mission::explodeDamageMedium);
    c.field("explodeDamageHard", &Mission::explodeDamageHard);
    c.field("enemyCountAtOnceEasy", &Mission::enemyCountAtOnceEasy);
    c.field("enemyCountAtOnceMedium", &Mission::enemyCountAtOnceMedium);
    c.field("enemyCountAtOnceHard", &Mission::enemyCountAtOnceHard);
}
