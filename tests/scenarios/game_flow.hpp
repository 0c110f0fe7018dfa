#pragma once
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <memory>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/game_manager.hpp"
#include "game/launch_options.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "player/my_player_controller.hpp"

// The whole game as the program runs it headless: every standard system, the shipped data, a store the
// test owns, a fixed 1/60 s step and (optionally) an input script timed in seconds of real time, so a
// pause does not hold the script back. Starting from "MainMenu" makes the game-wide objects as the menu
// does; any other scene gets them first, as `--scene` does.
class GameFlow {
  public:
    GameFlow(platform::SettingsStore& store, std::uint64_t seed = 1) : world(EVAC_SOURCE_DATA_DIR, seed) {
        world.setStore(&store);
    }

    // `level`: the selected level, set after the saved progress is read and before the level's set-up
    // (as --level does).
    void Start(const std::string& scene, const std::string& script = "", int level = 0) {
        platform::Input& input = platform::Input::Of(world);
        if (!script.empty()) {
            std::vector<platform::InputCommand> commands;
            std::string error;
            ASSERT_TRUE(platform::ParseInputScript(script, "script", commands, error)) << error;
            auto* feeder =
                world.AddSystem(std::make_unique<platform::InputScript>("script", std::move(commands)));
            input.AddFeeder(feeder);
        }
        platform::InstallStandardSystems(world);
        world.trace().Capture();
        if (scene != "MainMenu")
            world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
        if (level != 0) LaunchOptions::KeptIn(world).level = level;
        const auto error = world.LoadSceneNow(scene);
        ASSERT_FALSE(error) << error->what();
    }
    // Steps until `seconds` of real (unscaled) time have passed since the start.
    void RunTo(double seconds) {
        while (world.time().unscaledTime + 1e-6 < seconds)
            world.Step(1.0f / 60.0f);
    }
    // The values of one field of every event of that name, in order.
    std::vector<std::string> Events(const std::string& event, const std::string& field) {
        std::vector<std::string> out;
        for (const auto& line : world.trace().captured())
            if (line.value("event", "") == event) out.push_back(line.value(field, ""));
        return out;
    }
    // "kind action" of every `ad` event, in order; " refused" after an action that did not happen.
    std::vector<std::string> Ads() {
        std::vector<std::string> out;
        for (const auto& line : world.trace().captured())
            if (line.value("event", "") == "ad")
                out.push_back(line.value("kind", "") + " " + line.value("action", "") +
                              (line.value("ok", true) ? "" : " refused"));
        return out;
    }
    bool Shown(const std::string& canvasObject) {
        platform::GameObject* o = world.FindByName(canvasObject);
        auto* canvas = o ? o->GetComponent<platform::Canvas>() : nullptr;
        return canvas && canvas->shown();
    }

    platform::World world;
};
