#include "game/level_controls.hpp"

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/ui_system.hpp"

bool LevelTakesControls(platform::World& world) {
    if (world.time().timeScale == 0.0f) return false;
    if (SceneController::Of(world).levelOver()) return false;
    // A screen that owns the focus (a menu, the settings) takes the keys; the HUD never takes it.
    if (const auto* ui = world.system<platform::UiSystem>(); ui && ui->focused()) return false;
    return true;
}
