/*
 * Waits out the delay with a timed call to LoadLevel, which loads the scene named after the
 * level's 0-based number.
 */
#include "ui/loading_controller.hpp"

#include <string>

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(LoadingController) {
    c.field("delay", &LoadingController::delay);
    c.op("LoadLevel", &LoadingController::LoadLevel);
}

void LoadingController::OnStart() {
    // Called by name, so this must match the operation registered above.
    Invoke("LoadLevel", delay);
}

void LoadingController::LoadLevel() {
    menus::HideBanner(world());
    const GameManager& gm = GameManager::Of(world());
    // levelCount is the last index: when it is 7, level 7 loads "7" and level 8 loads "Finish".
    world().LoadScene(gm.level > gm.levelCount ? std::string("Finish") : std::to_string(gm.level));
}
