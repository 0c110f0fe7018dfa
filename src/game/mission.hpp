/*
 * Holds the numbers that make up one level, with no methods of its own; the ints and floats start
 * at 0, so one that is never set reads as 0.
 */
#pragma once
#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

// One level's goals, weapons, ammunition, spawn pace and per-difficulty zombie numbers, authored in
// data/missions/N.json. Read-only game data.
class Mission : public platform::DataAsset {
  public:
    int rifleAmmoCountLootBox = 0;
    int shotgunAmmoCountLootBox = 0;
    int pistolAmmoCountLootBox = 0;
    float minEnemySpawnDelay = 0.0f;  // seconds
    float maxEnemySpawnDelay = 0.0f;  // seconds
    // MissionsManager takes this as the number of rifle airdrops the level grants, not as a count
    // of rounds; the pistol has no such number because its drops are not limited.
    int rifleAmmoCount = 0;
    int shotgunAmmoCount = 0;
    // For this goal and the next, 0 or less counts as complete from the start.
    int killZombiesMission = 0;
    int collectExamplesMission = 0;
    int initRifleBulletInReserve = 0;
    int initShotgunBulletInReserve = 0;
    int initPistolBulletInReserve = 0;
    int maxEnemyInSceneEasy = 0;
    int maxEnemyInSceneMedium = 0;
    int maxEnemyInSceneHard = 0;
    int maxEnemyInSceneInitEasy = 0;
    int maxEnemyInSceneInitMedium = 0;
    int maxEnemyInSceneInitHard = 0;
    // x horizontal, y vertical; world units per second
    platform::Vec2 enemyInitMaxSpeedEasy;
    platform::Vec2 enemyInitMaxSpeedMedium;
    platform::Vec2 enemyInitMaxSpeedHard;
    platform::Vec2 enemyInitMinSpeedEasy;
    platform::Vec2 enemyInitMinSpeedMedium;
    platform::Vec2 enemyInitMinSpeedHard;
    int enemyDamageEasy = 0;
    int enemyDamageMedium = 0;
    int enemyDamageHard = 0;
    int explodeDamageEasy = 0;
    int explodeDamageMedium = 0;
    int explodeDamageHard = 0;
    int enemyCountAtOnceEasy = 0;
    int enemyCountAtOnceMedium = 0;
    int enemyCountAtOnceHard = 0;
};
