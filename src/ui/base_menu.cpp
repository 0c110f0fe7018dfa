/*
 * Leaves a menu by loading another scene, chosen by name. The in-level versions restore the time
 * scale before the load, and some save progress first.
 */
#include "ui/base_menu.hpp"

#include "game/game_manager.hpp"
#include "game/save_load.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(BaseMenu) {
    c.op("ExitMainMenu", &BaseMenu::ExitMainMenu);
}

EVAC_DESCRIBE(MenuInGame) {
    c.base<BaseMenu>();
    c.op("Replay", &MenuInGame::Replay);
    c.op("Exit", &MenuInGame::Exit);
    c.op("GoLevels", &MenuInGame::GoLevels);
}

void BaseMenu::ExitMainMenu() {
    menus::Click(world());
    world().LoadScene("MainMenu");
}

void MenuInGame::ExitMainMenu() {
    world().time().timeScale = 1.0f;
    world().LoadScene("MainMenu");
}

namespace {
// A level outside the game manager's list is played again by its own scene name, and left for the menu.
bool OwnLevel(platform::World& world) {
    // False as well when no scene controller is registered, so such a scene follows the game
    // manager's list.
    const SceneController* level = SceneController::Registered(world);
    return level && level->PlaysItsOwnMission();
}
}  // namespace

void MenuInGame::Replay() {
    world().time().timeScale = 1.0f;
    world().LoadScene(OwnLevel(world()) ? world().sceneName() : "Loading");
}

void MenuInGame::Exit() {
    world().time().timeScale = 1.0f;
    // Saved before the level is reset, so the save runs while the manager still holds the level
    // being left.
    SaveLoad::Save(world());
    GameManager::Of(world()).level = 0;
    world().LoadScene("MainMenu");
}

void MenuInGame::GoLevels() {
    world().time().timeScale = 1.0f;
    SaveLoad::Save(world());
    GameManager& gm = GameManager::Of(world());
    // The own-level test comes first, so the manager's number does not matter there. Otherwise,
    // with levelCount 10, level 11 gives "Loading" and level 10 "Levels".
    world().LoadScene(OwnLevel(world()) ? "MainMenu" : gm.level > gm.levelCount ? "Loading" : "Levels");
}
