// How many copies an effect pool makes at the start is the designers' to tune: it must never change
// what happens in a seeded run, only whether the pool has to grow in play.
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "combat/pool_object.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"

namespace {

// Level 4 on Hard, seed 2, played by the built-in player for 45 s, with every effect pool's start size
// replaced by `poolCount`, or as shipped when it is negative. The trace's lines, without those of the
// pools' own growth.
std::vector<std::string> Play(int poolCount, int& growths) {
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 2};
    world.trace().Capture();
    const auto error = test_support::StartLevel(world, store, 3, 1);
    EXPECT_FALSE(error) << (error ? error->what() : "");
    std::vector<PoolObject*> pools;
    world.FindObjectsOfType(pools, true);
    EXPECT_GE(pools.size(), 5u);
    if (poolCount >= 0)
        for (PoolObject* pool : pools)
            pool->poolCount = poolCount;
    world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    for (int i = 0; i < 45 * 60; ++i)
        world.Step(1.0f / 60.0f);
    std::vector<std::string> lines;
    growths = 0;
    for (const auto& line : world.trace().captured()) {
        if (line.value("event", "") == "pool_grew") {
            ++growths;
            continue;
        }
        lines.push_back(line.dump());
    }
    return lines;
}

TEST(PoolSizes, AreInvisibleToASeededRun) {
    int shippedGrowths = 0, tinyGrowths = 0;
    const std::vector<std::string> shipped = Play(-1, shippedGrowths);
    const std::vector<std::string> tiny = Play(1, tinyGrowths);
    EXPECT_EQ(shippedGrowths, 0) << "the shipped pools should hold the level's demand";
    EXPECT_GT(tinyGrowths, 5) << "pools of one copy should have grown many times";
    ASSERT_GT(shipped.size(), 20u) << "the level should have been played";
    ASSERT_EQ(shipped.size(), tiny.size());
    for (std::size_t i = 0; i < shipped.size(); ++i)
        ASSERT_EQ(shipped[i], tiny[i]) << "line " << i;
}

}  // namespace
