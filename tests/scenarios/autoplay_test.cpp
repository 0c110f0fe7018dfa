#include <gtest/gtest.h>

#include "game/autoplay.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace {

// The built-in player on the practice level: it must fight (shots, kills) and its run must end. The
// level has no way out and airdrops keep him armed, so it ends when he is overrun, within three minutes.
TEST(Autoplay, FightsTheZombiesUntilTheRunIsOver) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    world.setStore(&store);
    platform::InstallStandardSystems(world);
    world.trace().Capture();
    MyPlayerController::weaponType = WeaponType::pistol;
    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    ASSERT_FALSE(world.LoadSceneNow("ZombieTest"));
    auto* player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    int frames = 0;
    while (!player->finished() && frames < 60 * 180) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(player->finished()) << "the level should end within 180 s of play";
    EXPECT_GT(world.trace().Count("shot"), 5);
    EXPECT_GE(world.trace().Count("zombie_killed"), 1);
}

}  // namespace
