/*
 * Boots a whole level for tests and lets them drive it by keys, placements and frames. The
 * constructor swaps in the sound log and starts capturing the trace before the scene loads, so
 * sounds and events from loading are recorded too; it then steps one frame and looks up the
 * soldier. Tests act through Hold, Release and Place, advance time with Frame or Seconds, and read
 * results from the trace, the sound names and the components themselves.
 */
#pragma once
#include <gtest/gtest.h>
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include <memory>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

// Writes down the name of every sound the level starts.
class SoundLog : public platform::AudioBackend {
  public:
    explicit SoundLog(std::shared_ptr<std::vector<std::string>> names) : names_(std::move(names)) {}
    // The handle is the index of the name just written: 0 for the first sound, 2 for the third.
    // Names are not removed, so no two starts share a handle.
    int Start(const platform::AudioClip& clip, float /*volume*/, bool /*loop*/) override {
        names_->push_back(clip.name);
        return static_cast<int>(names_->size()) - 1;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}

  private:
    std::shared_ptr<std::vector<std::string>> names_;
};

// The shipped ExplosivesTest level, headless, with the program's systems, the trace in memory and the
// sounds written down. The soldier holds the pistol.
class ExplosivesLevel : public ::testing::Test {
  protected:
    ExplosivesLevel() {
        world.setStore(&store);
        platform::InstallStandardSystems(world);
        platform::AudioSystem::Of(world).UseBackend(std::make_unique<SoundLog>(sounds));
        world.trace().Capture();
        LevelState::Of(world).weaponInHand = WeaponType::rifle;
        world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
        const auto error = world.LoadSceneNow("ExplosivesTest");
        EXPECT_FALSE(error) << (error ? error->what() : "");
        Frame();
        soldier = world.FindObjectOfType<MyPlayerController>();
        EXPECT_NE(soldier, nullptr);
    }

    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    void Seconds(float s) { Frame(test_support::FramesIn(s)); }
    void Hold(platform::Key key) { platform::Input::Of(world).SetKey(key, true); }
    void Release(platform::Key key) { platform::Input::Of(world).SetKey(key, false); }
    // Puts an object (with its body, if any) at rest at x, y.
    void Place(platform::GameObject& object, float x, float y) {
        object.transform().setPosition({x, y, 0.0f});
        if (auto* body = object.GetComponent<platform::RigidBody2D>()) body->setVelocity({0.0f, 0.0f});
    }
    platform::GameObject& Named(const std::string& name) {
        platform::GameObject* object = world.FindByName(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The pointers refer to the trace's own lines, not to copies, so read them before stepping
    // more frames and call this again afterwards.
    std::vector<const nlohmann::json*> Events(const std::string& name) {
        std::vector<const nlohmann::json*> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == name) out.push_back(&line);
        return out;
    }
    int SoundCount(const std::string& clip) const {
        int n = 0;
        for (const auto& s : *sounds)
            n += s == clip;
        return n;
    }

    // Shared with the sound backend, so the test can read the names while the audio system owns
    // the backend.
    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
    // Declared before the world, which keeps its address from setStore, so that it is destroyed
    // after the world.
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 7};
    MyPlayerController* soldier = nullptr;
};
