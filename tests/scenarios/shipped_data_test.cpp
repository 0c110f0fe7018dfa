/*
 * Loads the shipped data directory's scenes, templates and missions by the names found on disk, so
 * a new file is covered without editing a list. Scenes report failure through a returned error,
 * while templates and missions are checked for throwing. The last test reads the manager inside
 * the "Persistent" template and compares its mission list with its level count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const char* folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(EVAC_SOURCE_DATA_DIR) / folder))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory iteration has no specified order; sorting keeps the order of checks and failures
    // the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

// Every scene the game ships loads strictly, next to the persistent objects, and runs a few frames.
TEST(ShippedData, EverySceneLoadsAndRuns) {
    const auto scenes = Names("scenes");
    ASSERT_FALSE(scenes.empty());
    for (const auto& name : scenes) {
        // A new store and world for each scene keep one scene's state out of the next. The world
        // is given the store's address, so the store is declared first and destroyed last.
        platform::SettingsStore store;
        platform::World world(EVAC_SOURCE_DATA_DIR);
        world.setStore(&store);
        world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
        const auto error = world.LoadSceneNow(name);
        EXPECT_FALSE(error) << name << ": " << (error ? error->what() : "");
        for (int i = 0; i < 5; ++i)
            world.Step(1.0f / 60);
        EXPECT_FALSE(world.lastLoadError()) << name;
    }
}

TEST(ShippedData, EveryTemplateAndMissionLoads) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    for (const auto& name : Names("templates")) {
        EXPECT_NO_THROW(world.templates().Get(name)) << name;
    }
    const auto missions = Names("missions");
    for (const auto& name : missions)
        EXPECT_NO_THROW(world.assets().Get<Mission>(name)) << name;
}

TEST(ShippedData, OneMissionPerLevelFromZeroToLevelCount) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* root = world.templates().Get("Persistent");
    std::vector<GameManager*> managers;
    root->GetComponentsInChildren(managers, true);
    ASSERT_EQ(managers.size(), 1u);
    const GameManager& gm = *managers[0];
    // Both ends count: a levelCount of 12 needs 13 entries, 0 to 12.
    ASSERT_EQ(static_cast<int>(gm.missionList.size()), gm.levelCount + 1);
    for (const Mission* m : gm.missionList)
        EXPECT_NE(m, nullptr);
}

}  // namespace
