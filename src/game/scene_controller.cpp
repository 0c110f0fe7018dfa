#include "game/scene_controller.hpp"

#include "game/difficulty_controller.hpp"
#include "game/game_manager.hpp"
#include "game/missions_manager.hpp"
#include "game/save_load.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(SceneController) {
    c.order(SceneController::kExecutionOrder);
    c.field("_missionManager", &SceneController::_missionManager);
    c.field("score", &SceneController::score);
    c.field("timeBeforeLevelFaild", &SceneController::timeBeforeLevelFaild);
    c.field("totalItemsInScene", &SceneController::totalItemsInScene);
    c.op("UpdateUI", &SceneController::UpdateUI);
    c.op("LevelIsWon", &SceneController::LevelIsWon);
    c.op("Failed", &SceneController::Failed);
    c.op("AddScore", &SceneController::AddScore);
    c.routine("LevelIsFailed", &SceneController::LevelIsFailed);
    c.routine("addScoreOneByOne", &SceneController::addScoreOneByOne);
}

void SceneController::OnCreate() { instance.Register(this); }

void SceneController::OnStart() { onStartLevel(); }

void SceneController::SetScore(int value) {
    score = value;
    UpdateUI();
}

void SceneController::onStartLevel() {
    world().time().timeScale = 1.0f;
    _difficulty = GetComponent<DifficultyController>();
    if (!_difficulty) {
        platform::Log::Info("difficulty  = null");
    } else {
        _difficulty->ApplyDifficultySettings();
    }
    _missionManager = GetComponent<MissionsManager>();
    if (_missionManager) _missionManager->SetMissionText();
    UpdateUI();
}

void SceneController::UpdateUI() { ++uiUpdates; }

void SceneController::LevelIsWon() {
    GameManager& gm = GameManager::Instance();
    gm.max_level = gm.level + 1;
    SaveLoad::Save();
}

void SceneController::Failed() { StartRoutine("LevelIsFailed"); }

platform::Routine SceneController::LevelIsFailed() {
    co_await platform::WaitSeconds{timeBeforeLevelFaild};
}

void SceneController::AddScore(int value) {
    score = score + value - 3;
    UpdateUI();
    StartRoutine("addScoreOneByOne", 3);
}

platform::Routine SceneController::addScoreOneByOne(int count) {
    for (int i = 0; i < count; ++i) {
        co_await platform::WaitSeconds{0.01f};
        score += 1;
        UpdateUI();
    }
}

void SceneController::OnStateChange(levelState newState) {
    if (newState != currentLevelState) currentLevelState = newState;
}
