/*
 * Provides the shared exits from a level: each traces its button, restores the time scale and
 * loads a scene. They differ in whether they save and in what they leave in GameManager's level,
 * which the next scene reads.
 */
#include "ui/menu_in_game.hpp"

#include "game/game_manager.hpp"
#include "game/save_load.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(MenuInGame) {
    c.op("ExitMainMenu", &MenuInGame::ExitMainMenu);
    c.op("Replay", &MenuInGame::Replay);
    c.op("Exit", &MenuInGame::Exit);
    c.op("GoLevels", &MenuInGame::GoLevels);
}

void MenuInGame::TraceButton(const char* name) {
    if (world().trace().enabled()) world().trace().Emit("button", {{"name", name}});
}

void MenuInGame::ExitMainMenu() {
    TraceButton("ExitMainMenu");
    world().time().timeScale = 1.0f;
    world().LoadScene("MainMenu");
}

void MenuInGame::Replay() {
    TraceButton("Replay");
    // A pause leaves the time scale at 0, and the loading screen's delay counts game time, so it
    // would not run out without this.
    world().time().timeScale = 1.0f;
    world().LoadScene("Loading");
}

void MenuInGame::Exit() {
    TraceButton("Exit");
    world().time().timeScale = 1.0f;
    SaveLoad::Save();
    // Reset after the save, so the save runs with the level still set. With level 0 the level list
    // later opens without a briefing.
    GameManager::Instance().level = 0;
    world().LoadScene("MainMenu");
}

void MenuInGame::GoLevels() {
    TraceButton("GoLevels");
    world().time().timeScale = 1.0f;
    SaveLoad::Save();
    const GameManager& gm = GameManager::Instance();
    // The same test as in LoadingController::LoadLevel, which turns a level past the last into
    // "Finish".
    world().LoadScene(gm.level > gm.LevelCount ? "Loading" : "Levels");
}
