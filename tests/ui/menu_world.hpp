#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_manager.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/canvas.hpp"

// The shipped menu scenes in a world with every standard system, an in-memory store, a captured trace
// and, optionally, a scripted input; the game-wide objects are made as the application makes them.
class MenuWorld : public ::testing::Test {
  protected:
    MenuWorld() : world(EVAC_SOURCE_DATA_DIR) { world.setStore(&store); }

    // `script`: input script lines, times in seconds of the run.
    void Start(const std::string& scene, const std::string& script = "") {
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
        const auto error = world.LoadSceneNow(scene);
        ASSERT_FALSE(error) << error->what();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            world.Step(1.0f / 60.0f);
    }
    // The values of one field of every event of that name, in order.
    std::vector<std::string> Events(const std::string& event, const std::string& field) {
        std::vector<std::string> out;
        for (const auto& line : world.trace().captured())
            if (line.value("event", "") == event) out.push_back(line.value(field, ""));
        return out;
    }
    template <class T>
    T* Find() {
        return world.FindObjectOfType<T>(true);
    }
    platform::GameObject* Object(const std::string& name) { return world.FindByName(name); }

    platform::SettingsStore store;
    platform::World world;
};
