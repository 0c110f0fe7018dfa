/*
 * Lays the launch choices over the progress GameManager has loaded, and leaves whatever was not
 * given as it was.
 */
#include "game/launch_options.hpp"

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(LaunchOptions) {
    // Directly after GameManager's -100: run any earlier, the choices would be set before the
    // saved progress is loaded.
    c.order(-99);
}

LaunchOptions& LaunchOptions::KeptIn(platform::World& world) {
    platform::GameObject* holder = world.CreateObject("LaunchOptions");
    world.KeepAcrossLoads(holder);
    return *holder->AddComponent<LaunchOptions>();
}

void LaunchOptions::OnStart() {
    GameManager& gm = GameManager::Of(world());
    if (level) {
        gm.level = *level;
    } else if (sceneLevel && *sceneLevel <= gm.levelCount) {
        gm.level = *sceneLevel;
    }
    if (difficulty) gm.currentLevelOfDifficulty = static_cast<GameManager::LevelsOfDifficulty>(*difficulty);
}
