#include "game/difficulty_controller.hpp"

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(DifficultyController) {
    c.field("_currentDifficultyLevel", &DifficultyController::_currentDifficultyLevel);
    c.op("ApplyDifficultySettings", &DifficultyController::ApplyDifficultySettings);
}

void DifficultyController::ApplyDifficultySettings() {
    const int difficulty = static_cast<int>(GameManager::Instance().currentLevelOfDDifficult);
    MissionsManager* missions = SceneController::Instance()._missionManager.get();
    const Mission* m = missions ? missions->curruntMission : nullptr;
    if (!m) {
        platform::Log::Error("ApplyDifficultySettings: the level has no current mission");
        return;
    }
    ResourcesController& r = ResourcesController::_Instance();
    switch (difficulty) {
        case 0:
            r.EnemyDamage = m->enemyDamageEasy;
            r.granadeDamage = m->explodeDamageEasy;
            r.enemySpawnAtOnceCount = m->enemyCountAtOnceEasy;
            r.enemyMaxSpeedY = m->enemyInitMaxSpeedEasy.y;
            r.enemyMinSpeedY = m->enemyInitMinSpeedEasy.y;
            r.maxEnemyInit = m->maxEnemyInSceneInitEasy;
            r.maxEnemyLimit = m->maxEnemyInSceneEasy;
            r.enemyMaxSpeedX = m->enemyInitMaxSpeedEasy.x;
            r.enemyMinSpeedX = m->enemyInitMinSpeedEasy.x;
            break;
        case 1:
            r.EnemyDamage = m->enemyDamageMedium;
            r.granadeDamage = m->explodeDamageMedium;
            r.enemySpawnAtOnceCount = m->enemyCountAtOnceMedium;
            r.enemyMaxSpeedY = m->enemyInitMaxSpeedMedium.y;
            r.enemyMinSpeedY = m->enemyInitMinSpeedMedium.y;
            r.maxEnemyInit = m->maxEnemyInSceneInitMedium;
            r.maxEnemyLimit = m->maxEnemyInSceneMedium;
            r.enemyMaxSpeedX = m->enemyInitMaxSpeedMedium.x;
            r.enemyMinSpeedX = m->enemyInitMinSpeedMedium.x;
            break;
        case 2:
            r.EnemyDamage = m->enemyDamageHard;
            r.granadeDamage = m->explodeDamageHard;
            r.enemySpawnAtOnceCount = m->enemyCountAtOnceHard;
            r.enemyMaxSpeedY = m->enemyInitMaxSpeedHard.y;
            r.enemyMinSpeedY = m->enemyInitMinSpeedHard.y;
            r.maxEnemyInit = m->maxEnemyInSceneInitHard;
            r.maxEnemyLimit = m->maxEnemyInSceneHard;
            r.enemyMaxSpeedX = m->enemyInitMaxSpeedHard.x;
            r.enemyMinSpeedX = m->enemyInitMinSpeedHard.x;
            break;
        default:
            break;  // a stored difficulty outside 0..2 writes nothing
    }
}
