/*
 * Draws one menu screen per parameter and passes when the render system reports the picture as
 * written; the pixels are compared with nothing. A case starts in MainMenu, sets the output size,
 * then reaches its screen by a route chosen from the scene field: a soldier with a comment bubble,
 * the settings scene with its controls opened, or a plain scene load. The capture is asked for
 * slightly ahead of the clock, and the world is then stepped past that moment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/game_manager.hpp"
#include "menu_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/game_level.hpp"
#include "ui/settings_menu.hpp"

namespace {

struct Screen {
    const char* name;
    const char* scene;
    int maxLevel;  // in the store
    int level;     // selected after start (a briefing opens above 0)
    int width, height;
};

class MenuScreens : public MenuWorld, public ::testing::WithParamInterface<Screen> {};

// Every menu screen draws at the sizes people play at. EVAC_SHOT_DIR keeps the pictures for a look.
TEST_P(MenuScreens, DrawAtPlayingSizes) {
    const Screen& s = GetParam();
    TempDataDir dir;
    const char* keep = std::getenv("EVAC_SHOT_DIR");
    // Name and height make the file name, such as main_menu_720.png, so two sizes of one screen do
    // not overwrite each other in a kept directory.
    const std::filesystem::path file = std::filesystem::path(keep ? keep : dir.path().string()) /
                                       (std::string(s.name) + "_" + std::to_string(s.height) + ".png");
    if (s.maxLevel) store.SetInt("max_level", s.maxLevel);
    Start("MainMenu");
    Run(0.05);
    auto& render = platform::RenderSystem::Of(world);
    render.setOutputSize(s.width, s.height);
    // "bubble" and "controls" mark routes of this test and are not loaded as scenes.
    if (std::string(s.scene) == "bubble") {
        world.LoadScene("ZombieTest");
        Run(0.05);
        auto* soldier = world.FindObjectOfType<MyPlayerController>();
        ASSERT_NE(soldier, nullptr);
        platform::Template bubble{world.templates().Get("CommentBubble"), "CommentBubble"};
        platform::GameObject* b =
            world.Instantiate(bubble, soldier->transform().position() + platform::Vec3{1.4f, 2.2f, 0});
        b->GetComponentInChildren<platform::Text>()->text = u"Stay down!";
    } else if (std::string(s.scene) == "controls") {
        world.LoadScene("Settings");
        Run(0.05);
        ASSERT_NE(SettingsMenu::Registered(world), nullptr);
        SettingsMenu::Registered(world)->OpenControls();
    } else if (std::string(s.scene) != "MainMenu") {
        // The level is set before the load, so the scene's objects find it when they come up.
        GameManager::Of(world).level = s.level;
        world.LoadScene(s.scene);
        Run(0.05);
    }
    // Run(0.3) makes 18 steps of 1/60 s, about six more than the 0.2 s to the capture.
    render.CaptureAt(file.string(), world.time().time + 0.2);
    Run(0.3);
    EXPECT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written) << render.captureError();
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuScreens,
    ::testing::Values(
        Screen{"main_menu", "MainMenu", 0, 0, 1280, 720}, Screen{"main_menu", "MainMenu", 0, 0, 1920, 1080},
        Screen{"level_list", "Levels", 1, 0, 1280, 720}, Screen{"level_list", "Levels", 1, 0, 1920, 1080},
        Screen{"briefing", "Levels", 2, 1, 1280, 720}, Screen{"briefing", "Levels", 2, 2, 1920, 1080},
        Screen{"story", "Story", 0, 0, 1280, 720}, Screen{"loading", "Loading", 0, 0, 1280, 720},
        Screen{"help", "help", 0, 0, 1920, 1080}, Screen{"finish", "Finish", 0, 0, 1280, 720},
        Screen{"bubble", "bubble", 0, 0, 1280, 720}, Screen{"bubble", "bubble", 0, 0, 1920, 1080},
        Screen{"settings", "Settings", 0, 0, 1280, 720}, Screen{"settings", "Settings", 0, 0, 1920, 1080},
        Screen{"controls", "controls", 0, 0, 1280, 720}, Screen{"controls", "controls", 0, 0, 1920, 1080}),
    [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.param.height); });

}  // namespace
