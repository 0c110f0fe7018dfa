/*
 * Checks how the mission's numbers for the chosen difficulty reach the shared tuning registry. The
 * fixture fills a mission with a different value for each difficulty in every field and makes it
 * the current one. Each test then sets the difficulty on the game manager, calls
 * ApplyDifficultySettings and compares a snapshot of the registry. When the difficulty or the
 * mission cannot be used, the snapshot must stay the same.
 */
#include "game/difficulty_controller.hpp"

#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "game_fixture.hpp"

namespace {

// No test here steps the world, so currentMission stays the one assigned by hand in the
// constructor.
class DifficultyTest : public GameFixture {
  protected:
    DifficultyTest() {
        mission.enemyDamageEasy = 1, mission.enemyDamageMedium = 2, mission.enemyDamageHard = 3;
        mission.explodeDamageEasy = 10, mission.explodeDamageMedium = 20, mission.explodeDamageHard = 30;
        mission.enemyCountAtOnceEasy = 4, mission.enemyCountAtOnceMedium = 5,
        mission.enemyCountAtOnceHard = 6;
        mission.enemyInitMaxSpeedEasy = {1.5f, 0.5f}, mission.enemyInitMaxSpeedMedium = {2.5f, 0.7f};
        mission.enemyInitMaxSpeedHard = {3.5f, 0.9f};
        mission.enemyInitMinSpeedEasy = {1.0f, 0.2f}, mission.enemyInitMinSpeedMedium = {2.0f, 0.3f};
        mission.enemyInitMinSpeedHard = {3.0f, 0.4f};
        mission.maxEnemyInSceneInitEasy = 7, mission.maxEnemyInSceneInitMedium = 8,
        mission.maxEnemyInSceneInitHard = 9;
        mission.maxEnemyInSceneEasy = 11, mission.maxEnemyInSceneMedium = 12,
        mission.maxEnemyInSceneHard = 13;
        auto* level = world.CreateObject("SceneController");
        missions = level->AddComponent<MissionsManager>();
        difficulty = level->AddComponent<DifficultyController>();
        controller = level->AddComponent<SceneController>();
        controller->missionManager = missions;
        missions->currentMission = &mission;
    }
    // Gathers the nine values as floats so that one comparison covers them all. The Y speeds come
    // before the enemy limits and the X speeds last, and the rows of the expected table must keep
    // this order.
    std::array<float, 9> Registry() const {
        const auto& r = *resources;
        return {float(r.enemyDamage),   float(r.grenadeDamage), float(r.enemySpawnAtOnceCount),
                r.enemyMaxSpeedY,       r.enemyMinSpeedY,       float(r.maxEnemyInit),
                float(r.maxEnemyLimit), r.enemyMaxSpeedX,       r.enemyMinSpeedX};
    }

    Mission mission;
    MissionsManager* missions = nullptr;
    DifficultyController* difficulty = nullptr;
    SceneController* controller = nullptr;
};

TEST_F(DifficultyTest, EachDifficultyCopiesItsNineValuesWithXAndYApart) {
    // Medium, for example, reads max speed {2.5, 0.7}: 0.7 belongs in the fourth place as Y and
    // 2.5 in the eighth as X, so swapped axes fail.
    const std::pair<int, std::array<float, 9>> table[] = {
        {0, {1, 10, 4, 0.5f, 0.2f, 7, 11, 1.5f, 1.0f}},
        {1, {2, 20, 5, 0.7f, 0.3f, 8, 12, 2.5f, 2.0f}},
        {2, {3, 30, 6, 0.9f, 0.4f, 9, 13, 3.5f, 3.0f}},
    };
    for (const auto& [level, expected] : table) {
        gm->currentLevelOfDifficulty = static_cast<GameManager::LevelsOfDifficulty>(level);
        difficulty->ApplyDifficultySettings();
        EXPECT_EQ(Registry(), expected) << "difficulty " << level;
    }
}

TEST_F(DifficultyTest, ADifficultyOutsideTheRangeLeavesTheRegistryAsItWas) {
    gm->currentLevelOfDifficulty = GameManager::LevelsOfDifficulty::hard;
    difficulty->ApplyDifficultySettings();
    // Hard is applied first, so falling back to easy or medium for a bad number would change the
    // snapshot.
    const auto before = Registry();
    for (int bad : {3, -1, 42}) {
        gm->currentLevelOfDifficulty = static_cast<GameManager::LevelsOfDifficulty>(bad);
        difficulty->ApplyDifficultySettings();
        EXPECT_EQ(Registry(), before) << bad;
    }
}

TEST_F(DifficultyTest, WithoutAMissionNothingIsWrittenAndNothingCrashes) {
    missions->currentMission = nullptr;
    const auto before = Registry();
    difficulty->ApplyDifficultySettings();
    EXPECT_EQ(Registry(), before);
}

}  // namespace
