#pragma once
#include <string>
#include "game/sound_manager.hpp"

#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "game_fixture.hpp"
#include "pickups/ammo_controller.hpp"
#include "pickups/loot_pool.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/lose_canvas_menu.hpp"
#include "ui/win_canvas_menu.hpp"

// Error lines that contain `text`.
inline int ErrorLinesWith(const platform::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& line : log.lines())
        if (line.level == platform::LogLevel::error && line.text.find(text) != std::string::npos) ++n;
    return n;
}

// A level controller with everything its set-up looks up: the tagged counters and pictures on a HUD
// canvas, the two end screens (hidden), an airdrop controller and a loot pool without templates, and
// the sound manager whose effects source plays the level's sounds. The mission is data/missions/0.json unless
// a test changes it.
class LevelFlowFixture : public GameFixture {
  protected:
    LevelFlowFixture() {
        platform::AudioSystem::Of(world);
        gm->missionList = {world.assets().Get<Mission>("0")};
        resources->missionComplete = world.assets().Get<platform::AudioClip>("mission_complete");
        hud = world.CreateObject("HUD");
        hud->setTag("CanvasUI");
        hud->AddComponent<platform::Canvas>();
        kills = Tagged<platform::Text>("KillZombieText");
        samples = Tagged<platform::Text>("SampleText");
        drops = Tagged<platform::Text>("DropText");
        dropPicture = Tagged<platform::Image>("DropCountScreenImage");
        ammo = Tagged<platform::Text>("AmmoText");
        Tagged<platform::Image>("AmmoImage");
        Tagged<platform::Image>("Health");
        win = EndScreen<WinCanvasMenu>("WinCanvas");
        lose = EndScreen<LoseCanvasMenu>("LooseCanvas");

        level = world.CreateObject("SceneController");
        level->SetActive(false);
        missions = level->AddComponent<MissionsManager>();
        controller = level->AddComponent<SceneController>();
        drop = level->AddComponent<AmmoController>();
        platform::GameObject* voices = world.CreateObject("SoundManager");
        sound = voices->AddComponent<platform::AudioSource>();
        sound->playOnAwake = false;
        voices->AddComponent<SoundManager>()->efxSource = sound;
        controller->missionManager = missions;
        world.CreateObject("LootPool")->AddComponent<LootPool>();
    }
    // The physics and drawing systems, the trace captured, and a main camera looking at the origin: for
    // tests whose objects move or must be on screen.
    void AddMainCamera() {
        platform::PhysicsWorld::Of(world);
        platform::RenderSystem::Of(world);
        world.trace().Capture();
        platform::GameObject* cam = world.CreateObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0.0f, 0.0f, -10.0f});
        cam->AddComponent<platform::Camera>();
    }
    // Starts the level with the mission's goals set to these values.
    void Start(int killGoal, int sampleGoal) {
        mission.killZombiesMission = killGoal;
        mission.collectExamplesMission = sampleGoal;
        mission.rifleAmmoCount = 2;
        mission.shotgunAmmoCount = 1;
        gm->missionList = {&mission};
        level->SetActive(true);
        Step();
    }

    template <class T>
    T* Tagged(const std::string& tag) {
        platform::GameObject* o = world.CreateObject(tag, &hud->transform());
        o->setTag(tag);
        return o->AddComponent<T>();
    }
    template <class Menu>
    platform::Canvas* EndScreen(const std::string& name) {
        platform::GameObject* o = world.CreateObject(name);
        auto* canvas = o->AddComponent<platform::Canvas>();
        canvas->Show(false);
        o->AddComponent<Menu>();
        return canvas;
    }

    Mission mission;
    platform::GameObject* hud = nullptr;
    platform::Text* kills = nullptr;
    platform::Text* samples = nullptr;
    platform::Text* drops = nullptr;
    platform::Image* dropPicture = nullptr;
    platform::Text* ammo = nullptr;
    platform::Canvas* win = nullptr;
    platform::Canvas* lose = nullptr;
    platform::GameObject* level = nullptr;
    MissionsManager* missions = nullptr;
    SceneController* controller = nullptr;
    AmmoController* drop = nullptr;
    platform::AudioSource* sound = nullptr;
};
