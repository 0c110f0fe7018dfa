// The soldier's reach over the shipped levels as they load: built from the scene's colliders and his own
// movement numbers, it takes him to every sample and to the helicopter.
#include "level/scene_grid.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_manager.hpp"
#include "game/reachability.hpp"
#include "level/helicopter_controller.hpp"
#include "level/soldier_mover.hpp"
#include "pickups/collectible_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "player/platform_controller.hpp"
#include "scenarios/level_start.hpp"

namespace {

// Whether his body, anywhere he gets to, overlaps the object's trigger.
bool Touched(const Reachability& reach, const LevelGrid& grid, const platform::GameObject& object) {
    const platform::Collider* trigger = object.GetComponent<platform::Collider>();
    if (!trigger) return false;
    const platform::Bounds b = trigger->bounds();
    for (int r = grid.RowAt(b.max().y); r <= grid.RowAt(b.min().y); ++r)
        for (int c = grid.ColumnAt(b.min().x); c <= grid.ColumnAt(b.max().x); ++c)
            if (reach.Touches(r, c)) return true;
    return false;
}

TEST(ShippedLevelsReach, EverySampleAndTheHelicopterFromTheSoldiersStart) {
    int levels = 0;
    for (int level = 0;; ++level) {
        platform::SettingsStore store;
        platform::World world(EVAC_SOURCE_DATA_DIR, 1);
        const auto error = test_support::StartLevel(world, store, level, 0);
        ASSERT_FALSE(error) << error->what();
        const GameManager* gm = GameManager::Registered(world);
        ASSERT_NE(gm, nullptr);
        const int count = static_cast<int>(gm->missionList.size());
        const MyPlayerController* soldier = world.FindObjectOfType<MyPlayerController>();
        ASSERT_NE(soldier, nullptr) << "level " << level;
        const unsigned layers = 1u << soldier->playerOnTheGround | 1u << soldier->playerInAir;
        const LevelGrid grid = SceneGrid(world, 0.5f, {0.0f, 0.0f}, layers);
        const platform::Vec3 feet = soldier->transform().position();
        const Reachability reach(grid, SoldierMover(*soldier), {feet.x, feet.y});
        ASSERT_TRUE(reach.started()) << "level " << level;
        std::vector<ExampleController*> samples;
        world.FindObjectsOfType(samples);
        EXPECT_FALSE(samples.empty()) << "level " << level;
        for (const ExampleController* s : samples)
            EXPECT_TRUE(Touched(reach, grid, s->gameObject()))
                << "level " << level << ": " << s->gameObject().name() << " at "
                << s->transform().position().x;
        const HelicopterController* helicopter = world.FindObjectOfType<HelicopterController>();
        ASSERT_NE(helicopter, nullptr) << "level " << level;
        EXPECT_TRUE(Touched(reach, grid, helicopter->gameObject())) << "level " << level;
        ++levels;
        if (level + 1 >= count) break;
    }
    EXPECT_GT(levels, 0);
}

// A one-way step's deck is switched off while the soldier is away from it (its zone turns it on as he
// comes down on it): a grid made meanwhile still has the steps, and a sample on level 3's upper floor,
// which only the steps lead up to, stays in reach.
TEST(ShippedLevelsReach, StepsSwitchedOffStillHoldHim) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto error = test_support::StartLevel(world, store, 2, 0);
    ASSERT_FALSE(error) << error->what();
    std::vector<ExampleController*> samples;
    world.FindObjectsOfType(samples);
    ASSERT_FALSE(samples.empty());
    samples.front()->transform().setPosition({25.25f, 3.0f, 0.0f});  // the upper floor's far end
    world.Step(1.0f / 60.0f);
    std::vector<PlatformController*> steps;
    world.FindObjectsOfType(steps);
    ASSERT_FALSE(steps.empty());
    for (PlatformController* step : steps)
        if (platform::Collider* deck = step->col.get()) deck->setEnabled(false);
    const MyPlayerController* soldier = world.FindObjectOfType<MyPlayerController>();
    ASSERT_NE(soldier, nullptr);
    const unsigned layers = 1u << soldier->playerOnTheGround | 1u << soldier->playerInAir;
    const LevelGrid grid = SceneGrid(world, 0.5f, {0.0f, 0.0f}, layers);
    const platform::Vec3 feet = soldier->transform().position();
    const Reachability reach(grid, SoldierMover(*soldier), {feet.x, feet.y});
    EXPECT_TRUE(Touched(reach, grid, samples.front()->gameObject()));
}

}  // namespace
