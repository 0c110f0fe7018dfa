#pragma once
#include <gtest/gtest.h>
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include <cstdint>
#include <string>

#include "camera/player_position.hpp"
#include "game/scene_controller.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/my_player_controller.hpp"

// The shipped SoldierTest level, headless, with the systems the program makes, in its order, and the
// trace kept in memory. Keys are held through the platform's input, as a player would. The parameter is
// the world's seed: what the tests say holds on every seed they run with (kSoldierLevelSeeds).
class SoldierLevel : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    SoldierLevel() {
        world.setStore(&store);
        platform::InstallStandardSystems(world);
        world.trace().Capture();
        // The world's level state outlives scene loads: a weapon left in hand from an earlier level, which
        // the level's start puts back to the pistol.
        LevelState::Of(world).weaponInHand = WeaponType::rifle;
        world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
        const auto error = world.LoadSceneNow("SoldierTest");
        EXPECT_FALSE(error) << (error ? error->what() : "");
        Frame();
        soldier = world.FindObjectOfType<MyPlayerController>();
        EXPECT_NE(soldier, nullptr);
    }

    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    void Seconds(float s) { Frame(test_support::FramesIn(s)); }
    void Hold(platform::Key key) { platform::Input::Of(world).SetKey(key, true); }
    void Release(platform::Key key) { platform::Input::Of(world).SetKey(key, false); }
    platform::Vec3 Position() const { return soldier->transform().position(); }
    std::string AmmoText() {
        const platform::Text* t = SceneController::Of(world).ammoText.get();
        return t ? t->utf8() : std::string("<none>");
    }
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, GetParam()};
    MyPlayerController* soldier = nullptr;
};

// The seeds every SoldierLevel test runs with (7 is the one they were written with).
inline const auto kSoldierLevelSeeds =
    ::testing::Values(std::uint64_t{7}, std::uint64_t{1}, std::uint64_t{2});
