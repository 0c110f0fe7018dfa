/*
 * Moves the player's progress between the world's GameManager and its settings store. Both are
 * looked up from the world on each call, and without a store nothing is written, while the loading
 * and clearing operations still reset progress in memory. Level marks are kept under keys of their
 * own, apart from the current level, highest level and difficulty.
 */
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
// A run without a store keeps progress in memory only.
platform::SettingsStore* Store(platform::World& world) {
    return world.store();
}
}  // namespace

void SaveLoad::Save(platform::World& world) {
    GameManager& gm = GameManager::Of(world);
    platform::SettingsStore* store = Store(world);
    if (!store) return;
    store->SetInt(kCurrentLevel, gm.level);
    // The stored highest level never goes down, not even when another game saved a higher one meanwhile.
    store->RaiseInt(kMaxLevel, gm.maxLevel);
    // Stored as the enumerator's number, which Load casts back, so renumbering LevelsOfDifficulty
    // would change what existing saves mean.
    store->SetInt(kDifficulty, static_cast<int>(gm.currentLevelOfDifficulty));
}

void SaveLoad::Load(platform::World& world) {
    GameManager& gm = GameManager::Of(world);
    platform::SettingsStore* store = Store(world);
    gm.maxLevel = store && store->HasKey(kMaxLevel) ? store->GetInt(kMaxLevel) : 0;
    // Play starts from level 0 even when Save has stored a current level.
    gm.level = 0;
    // With no stored difficulty the one in memory stays, whereas maxLevel falls back to 0.
    if (store && store->HasKey(kDifficulty))
        gm.currentLevelOfDifficulty =
            static_cast<GameManager::LevelsOfDifficulty>(store->GetInt(kDifficulty));
}

void SaveLoad::SaveLevel(platform::World& world) {
    if (platform::SettingsStore* store = Store(world))
        store->SetInt(kLevelMarkPrefix + std::to_string(GameManager::Of(world).level), 1);
}

void SaveLoad::ClearForNewGame(platform::World& world) {
    GameManager& gm = GameManager::Of(world);
    platform::SettingsStore* store = Store(world);
    if (store)
        for (int i = 0; i <= 11; ++i)
            store->DeleteKey(kLevelPercentPrefix + std::to_string(i));
    // The key has to be deleted, because Save only raises it: with 7 stored, saving a new game's 0
    // would leave 7.
    if (store) store->DeleteKey(kMaxLevel);
    gm.maxLevel = 0;
    if (store) store->DeleteKey(kCurrentLevel);
    gm.level = 0;
}

// Returns nothing: it overwrites maxLevel in memory with the stored value, or 0, and leaves level
// and difficulty alone.
void SaveLoad::GetMaxLevel(platform::World& world) {
    platform::SettingsStore* store = Store(world);
    GameManager::Of(world).maxLevel = store ? store->GetInt(kMaxLevel, 0) : 0;
}

// Removes the marks SaveLevel sets for levels 1 to 10; GameManager is not touched.
void SaveLoad::DeleteLevel(platform::World& world) {
    platform::SettingsStore* store = Store(world);
    if (!store) return;
    for (int n = 1; n <= 10; ++n) {
        const std::string key = kLevelMarkPrefix + std::to_string(n);
        if (store->HasKey(key)) store->DeleteKey(key);
    }
}
