#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "game/resources_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"

// A world over the shipped data with an in-memory store, a registered game manager and tuning registry.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() : world(EVAC_SOURCE_DATA_DIR) {
        world.setStore(&store);
        gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
        resources = world.CreateObject("ResourcesController")->AddComponent<ResourcesController>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }

    platform::SettingsStore store;
    platform::World world;
    GameManager* gm = nullptr;
    ResourcesController* resources = nullptr;
};
