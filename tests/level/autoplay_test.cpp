#include "level/autoplay.hpp"
#include "scenarios/level_start.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "pickups/collectible_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "support/allocation_counter.hpp"
#include "zombies/enemy_spawn_controller.hpp"

namespace {

using test_support::AllocationCounter;

// The built-in player's own work each frame (looking at what is on screen, deciding, pressing keys)
// allocates nothing on the heap: its lists are taken once a second into storage it keeps. It is driven
// by hand here, the counter running only while it decides, so that the level's own frames do not count.
TEST(AutoplayCost, DecidingAllocatesNothingFrameAfterFrame) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    ASSERT_FALSE(test_support::StartLevel(world, store, -1, 0, "ZombieTest"));
    platform::GameObject* holder = world.CreateObject("Autoplay");
    Autoplay* player = holder->AddComponent<Autoplay>();
    holder->SetActive(false);  // not dispatched by the world: the test calls it

    auto play = [&](int frames, AllocationCounter* counter) {
        for (int i = 0; i < frames && !player->finished(); ++i) {
            if (MyPlayerController* soldier = SceneController::Of(world).playerController.get();
                soldier && soldier->health < 50)
                soldier->health = 100;  // this measures play, not the end screen
            if (counter) AllocationCounter::Resume();
            player->OnFrame();
            if (counter) AllocationCounter::Pause();
            world.Step(1.0f / 60.0f);
        }
    };
    // The first seconds find the level and fill the lists once.
    play(60 * 10, nullptr);
    long long allocations = 0;
    {
        AllocationCounter counter;
        AllocationCounter::Pause();
        play(60 * 30, &counter);
        AllocationCounter::Resume();
        allocations = counter.count();
    }
    const MissionsManager* missions = SceneController::Of(world).missionManager.get();
    ASSERT_NE(missions, nullptr);
    EXPECT_GE(missions->killedZombies, 2) << "the player should have been fighting";
    EXPECT_EQ(allocations, 0) << "over 30 s of play";
}

// Planning a route up to a raised sample (a grid of what he has seen, the search over it, the route)
// reuses room made when the level starts: the player allocates nothing while it plans, climbs and plans
// again. Level 3: a sample put on the upper floor that two one-way steps lead to.
TEST(AutoplayCost, PlanningARouteAllocatesNothing) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    ASSERT_FALSE(test_support::StartLevel(world, store, 2, 0));
    world.Step(1.0f / 60.0f);
    if (EnemySpawnController* spawner = SceneController::Of(world).enemySpawnController.get()) {
        spawner->increaseEnemyByTime = false;
        spawner->maxEnemyCountAlive = 0;
        spawner->enemyLimitInScene = 0;
    }
    MyPlayerController* soldier = SceneController::Of(world).playerController.get();
    ASSERT_NE(soldier, nullptr);
    soldier->transform().setPosition({38.0f, 0.05f, 0.0f});
    std::vector<ExampleController*> samples;
    world.FindObjectsOfType(samples);
    ASSERT_FALSE(samples.empty());
    ExampleController* raised = samples.front();
    raised->transform().setPosition({25.25f, 3.0f, 0.0f});
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60.0f);
    platform::GameObject* holder = world.CreateObject("Autoplay");
    Autoplay* player = holder->AddComponent<Autoplay>();
    holder->SetActive(false);  // not dispatched by the world: the test calls it
    player->OnFrame();         // the level's start: it finds the level and makes its room
    world.Step(1.0f / 60.0f);
    long long allocations = 0;
    {
        AllocationCounter counter;
        AllocationCounter::Pause();
        for (int i = 0; i < 60 * 30 && raised->gameObject().activeInHierarchy(); ++i) {
            AllocationCounter::Resume();
            player->OnFrame();
            AllocationCounter::Pause();
            world.Step(1.0f / 60.0f);
        }
        AllocationCounter::Resume();
        allocations = counter.count();
    }
    EXPECT_FALSE(raised->gameObject().activeInHierarchy()) << "the raised sample should be taken";
    EXPECT_GE(player->plansMade(), 2) << "the player should have planned its way up";
    EXPECT_EQ(allocations, 0) << "while planning and following " << player->plansMade() << " routes";
}

}  // namespace
