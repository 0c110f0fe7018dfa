#include "game/save_load.hpp"

#include <string>

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"

EVAC_DESCRIBE(SaveLoad) {
    c.op("Save", &SaveLoad::Save);
    c.op("Load", &SaveLoad::Load);
    c.op("SaveLevel", &SaveLoad::SaveLevel);
    c.op("ClearForNewGame", &SaveLoad::ClearForNewGame);
    c.op("GetMaxLevel", &SaveLoad::GetMaxLevel);
    c.op("DeleteLevel", &SaveLoad::DeleteLevel);
}

namespace {
// The store of the world the game manager lives in; a run without a store keeps progress in memory only.
platform::SettingsStore* Store() {
    platform::World* world = platform::World::Current();
    GameManager& gm = GameManager::Instance();
    if (gm.attached()) world = &gm.world();
    return world ? world->store() : nullptr;
}
}  // namespace

void SaveLoad::Save() {
    GameManager& gm = GameManager::Instance();
    platform::SettingsStore* store = Store();
    if (!store) return;
    store->SetInt(kCurrentLevel, gm.level);
    // The stored highest level never goes down, not even when another game saved a higher one meanwhile.
    store->RaiseInt(kMaxLevel, gm.maxLevel);
    store->SetInt(kDifficulty, static_cast<int>(gm.currentLevelOfDifficulty));
}

void SaveLoad::Load() {
    GameManager& gm = GameManager::Instance();
    platform::SettingsStore* store = Store();
    gm.maxLevel = store && store->HasKey(kMaxLevel) ? store->GetInt(kMaxLevel) : 0;
    gm.level = 0;
    if (store && store->HasKey(kDifficulty))
        gm.currentLevelOfDifficulty =
            static_cast<GameManager::LevelsOfDifficulty>(store->GetInt(kDifficulty));
}

void SaveLoad::SaveLevel() {
    if (platform::SettingsStore* store = Store())
        store->SetInt(kLevelMarkPrefix + std::to_string(GameManager::Instance().level), 1);
}

void SaveLoad::ClearForNewGame() {
    GameManager& gm = GameManager::Instance();
    platform::SettingsStore* store = Store();
    if (store)
        for (int i = 0; i <= 11; ++i)
            store->DeleteKey(kLevelPercentPrefix + std::to_string(i));
    if (store) store->DeleteKey(kMaxLevel);
    gm.maxLevel = 0;
    if (store) store->DeleteKey(kCurrentLevel);
    gm.level = 0;
}

void SaveLoad::GetMaxLevel() {
    platform::SettingsStore* store = Store();
    GameManager::Instance().maxLevel = store ? store->GetInt(kMaxLevel, 0) : 0;
}

void SaveLoad::DeleteLevel() {
    platform::SettingsStore* store = Store();
    if (!store) return;
    for (int n = 1; n <= 10; ++n) {
        const std::string key = kLevelMarkPrefix + std::to_string(n);
        if (store->HasKey(key)) store->DeleteKey(key);
    }
}
