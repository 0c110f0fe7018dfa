#include "game/game_manager.hpp"

#include "game/mission.hpp"
#include "game/save_load.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(GameManager) {
    // Before everything else: its start hook loads the saved progress that level set-up reads.
    c.order(-100);
    c.field("levelCount", &GameManager::levelCount);
    c.field("missionList", &GameManager::missionList);
    c.field("currentLevelOfDifficulty", &GameManager::currentLevelOfDifficulty);
    c.field("target", &GameManager::target);
    c.field("invisibleForEnemy", &GameManager::invisibleForEnemy);
    c.field("undying", &GameManager::undying);
    c.field("engLanguage", &GameManager::engLanguage);
    c.field("adIsWorking", &GameManager::adIsWorking);
    c.field("mainThemeClip", &GameManager::mainThemeClip);
    c.op("LoadingNextLevel", &GameManager::LoadingNextLevel);
}

void GameManager::OnCreate() {
    const bool kept = platform::OnePerWorld<GameManager>::In(world()).Register(this);
    // Both for the kept instance and for a copy that is on its way out, as the pattern says.
    world().time().sleepTimeout = platform::Time::kNeverSleep;
    // Only the kept one holds its tree across loads: a copy's would leave its emptied parent behind at
    // every visit of the main menu.
    if (kept) world().KeepAcrossLoads(&gameObject());
}

void GameManager::OnStart() {
    world().time().vSyncCount = 0;
    world().time().targetFrameRate = target;
    SaveLoad::Load(world());
}

const Mission* GameManager::GetCurrentMission() const {
    if (level < 0 || level >= static_cast<int>(missionList.size())) {
        platform::Log::Error("no mission for level " + std::to_string(level));
        return nullptr;
    }
    return missionList[static_cast<std::size_t>(level)];
}

void GameManager::OnStateChange(GameStates newState) {
    if (newState == currentGameState) return;
    auto& time = world().time();
    if (newState == GameStates::Play && time.timeScale == 0.0f) time.timeScale = 1.0f;
    if (newState == GameStates::Pause) time.timeScale = 0.0f;
    currentGameState = newState;
}

void GameManager::LoadingNextLevel() {
    if (platform::AudioListener::pause) platform::AudioListener::pause = false;
    SaveLoad::SaveLevel(world());
    level += 1;
    maxLevel += 1;
    SaveLoad::Save(world());
    world().LoadScene("mission");
}
