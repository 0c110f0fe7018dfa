/*
 * Looks up the chosen difficulty in GameManager and the current mission through SceneController,
 * then copies that difficulty's numbers from the mission into ResourcesController. A table of
 * member pointers picks the mission fields, so one run of assignments serves all three
 * difficulties. With no mission or an out-of-range difficulty, the registry keeps the values it
 * had.
 */
#include "game/difficulty_controller.hpp"

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(DifficultyController) {
    c.field("currentDifficultyLevel", &DifficultyController::currentDifficultyLevel);
    c.op("ApplyDifficultySettings", &DifficultyController::ApplyDifficultySettings);
}

namespace {
// Where each difficulty's numbers live in a mission (one column per difficulty).
struct DifficultyColumn {
    // These name fields of Mission without holding values; a mission has to be supplied with ->*
    // to read one.
    int Mission::*enemyDamage;
    int Mission::*explodeDamage;
    int Mission::*countAtOnce;
    platform::Vec2 Mission::*maxSpeed;
    platform::Vec2 Mission::*minSpeed;
    int Mission::*maxInSceneInit;
    int Mission::*maxInScene;
};

// Rows are indexed by difficulty, so they must stay in the order easy, medium, hard. Entries
// follow the member order above: maximum speed comes before minimum, and as both have the same
// type, swapping them would still compile.
constexpr DifficultyColumn kColumns[] = {
    {&Mission::enemyDamageEasy, &Mission::explodeDamageEasy, &Mission::enemyCountAtOnceEasy,
     &Mission::enemyInitMaxSpeedEasy, &Mission::enemyInitMinSpeedEasy, &Mission::maxEnemyInSceneInitEasy,
     &Mission::maxEnemyInSceneEasy},
    {&Mission::enemyDamageMedium, &Mission::explodeDamageMedium, &Mission::enemyCountAtOnceMedium,
     &Mission::enemyInitMaxSpeedMedium, &Mission::enemyInitMinSpeedMedium,
     &Mission::maxEnemyInSceneInitMedium, &Mission::maxEnemyInSceneMedium},
    {&Mission::enemyDamageHard, &Mission::explodeDamageHard, &Mission::enemyCountAtOnceHard,
     &Mission::enemyInitMaxSpeedHard, &Mission::enemyInitMinSpeedHard, &Mission::maxEnemyInSceneInitHard,
     &Mission::maxEnemyInSceneHard},
};
}  // namespace

void DifficultyController::ApplyDifficultySettings() {
    const int difficulty = static_cast<int>(GameManager::Of(world()).currentLevelOfDifficulty);
    MissionsManager* missions = SceneController::Of(world()).missionManager.get();
    // A missing manager and a manager without a mission both end up as null, so one check covers
    // them.
    const Mission* m = missions ? missions->currentMission : nullptr;
    if (!m) {
        platform::Log::Error("ApplyDifficultySettings: the level has no current mission");
        return;
    }
    // A stored difficulty outside 0..2 writes nothing.
    if (difficulty < 0 || difficulty > 2) return;
    // The range check above keeps this index inside the three rows; 1, for instance, picks the
    // medium fields.
    const DifficultyColumn& col = kColumns[difficulty];
    ResourcesController& r = ResourcesController::Of(world());
    r.enemyDamage = m->*col.enemyDamage;
    r.grenadeDamage = m->*col.explodeDamage;
    r.enemySpawnAtOnceCount = m->*col.countAtOnce;
    // Each speed pair is split by axis: y goes to the SpeedY limits here, x to the SpeedX limits
    // below.
    r.enemyMaxSpeedY = (m->*col.maxSpeed).y;
    r.enemyMinSpeedY = (m->*col.minSpeed).y;
    r.maxEnemyInit = m->*col.maxInSceneInit;
    r.maxEnemyLimit = m->*col.maxInScene;
    r.enemyMaxSpeedX = (m->*col.maxSpeed).x;
    r.enemyMinSpeedX = (m->*col.minSpeed).x;
}
