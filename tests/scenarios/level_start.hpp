#pragma once
// A world set up as the program sets it up for `--level N --difficulty D`: the store, the standard
// systems, the launch options kept across loads (the level and difficulty are chosen before the scene
// starts), the game-wide objects, then the scene loaded.
#include <optional>
#include <string>
#include "game/level_state.hpp"

#include "game/launch_options.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace test_support {

// `level` below 0 chooses no level (a test scene); `scene` empty loads the level's own scene.
inline std::optional<platform::DataError> StartLevel(platform::World& world, platform::SettingsStore& store,
                                                     int level, int difficulty, std::string scene = {}) {
    world.setStore(&store);
    platform::InstallStandardSystems(world);
    if (level >= 0) {
        LaunchOptions& launch = LaunchOptions::KeptIn(world);
        launch.level = level;
        launch.difficulty = difficulty;
    }
    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    return world.LoadSceneNow(scene.empty() ? std::to_string(level) : scene);
}

}  // namespace test_support
