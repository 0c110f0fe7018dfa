// Levels 11 and 12 (scenes "10" and "11"), headless with the systems the program makes and no zombies:
// the planks over level 11's mine field and the bridge over its chasm carry a soldier who just walks on,
// level 12's stairs take him up its three storeys, and past either level's right bound the floor gives way to
// a chasm, so that nothing can wait behind it; both name the airdrop counter's pictures.
#include <gtest/gtest.h>
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include <algorithm>
#include <string>

#include "camera/player_position.hpp"
#include "game/missions_manager.hpp"
#include "level_start.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_spawn_controller.hpp"

namespace {

using platform::Key;

constexpr float kFloorTop = 0.0f;  // the ground floor's top in both maps

class LastLevel : public ::testing::Test {
  protected:
    void Load(const std::string& scene) {
        world.trace().Capture();
        const auto error = test_support::StartLevel(world, store, -1, 0, scene);
        ASSERT_FALSE(error) << (error ? error->what() : "");
        // The ground is what is tried here: no zombie comes to stand in his way.
        auto* spawner = world.FindObjectOfType<EnemySpawnController>();
        ASSERT_NE(spawner, nullptr);
        spawner->setEnabled(false);
        Frame();
        soldier = world.FindObjectOfType<MyPlayerController>();
        ASSERT_NE(soldier, nullptr);
    }

    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    void Seconds(float s) { Frame(test_support::FramesIn(s)); }
    platform::Vec3 Position() const { return soldier->transform().position(); }
    void PlaceSoldier(float x, float y) {
        soldier->transform().setPosition({x, y, 0.0f});
        Seconds(0.5f);
    }
    int MinesGoneOff() {
        int n = 0;
        for (const auto& line : world.trace().captured())
            if (line.value("event", "") == "explosion" && line.value("kind", "") == "mine") ++n;
        return n;
    }
    // Holds right from where he stands until he is past x (at most `seconds`); the lowest height he
    // walked at.
    float WalkRightPast(float x, float seconds) {
        platform::Input::Of(world).SetKey(Key::right, true);
        float lowest = Position().y;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && Position().x < x && !soldier->dead; ++i) {
            Frame();
            lowest = std::min(lowest, Position().y);
        }
        platform::Input::Of(world).SetKey(Key::right, false);
        return lowest;
    }

    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    MyPlayerController* soldier = nullptr;
};

// Level 11's mine field is a trench over x 45 to 57.5 with its mines a unit down and planks over it at
// floor level: walking straight across he stays at the floor's height and sets none of them off.
TEST_F(LastLevel, TheFarmsMineFieldIsCrossedOnItsPlanksWithoutABlast) {
    Load("10");
    PlaceSoldier(43.0f, kFloorTop);
    ASSERT_TRUE(soldier->IsGrounded());
    const float lowest = WalkRightPast(60.0f, 8.0f);
    EXPECT_FALSE(soldier->dead);
    EXPECT_GT(Position().x, 60.0f);
    EXPECT_GT(lowest, kFloorTop - 0.1f);
    EXPECT_EQ(MinesGoneOff(), 0);
}

// The bridge of one-way planks over the chasm at x 75 to 88.5 bears him all the way across.
TEST_F(LastLevel, TheFarmsBridgeCarriesHimOverTheChasm) {
    Load("10");
    PlaceSoldier(73.0f, kFloorTop);
    ASSERT_TRUE(soldier->IsGrounded());
    const float lowest = WalkRightPast(90.0f, 8.0f);
    EXPECT_FALSE(soldier->dead);
    EXPECT_GT(Position().x, 90.0f);
    EXPECT_GT(lowest, kFloorTop - 0.1f);
}

// Level 12's first lab block has three storeys: one-way steps at x 14.5 to 17 (1 unit up) and x 19 to
// 21.5 (3 units up) lead from the ground to the mezzanine at 2 units (from x 17) and on to the upper
// floor at 4 (from x 22). Jumping from each as soon as he stands on it, he climbs to the top.
TEST_F(LastLevel, TheLabsStairsTakeHimUpToTheThirdStorey) {
    Load("11");
    PlaceSoldier(15.25f, kFloorTop);
    ASSERT_TRUE(soldier->IsGrounded());
    platform::Input& input = platform::Input::Of(world);
    // Jumps and waits (at most 2 s) until he has stood for a sixth of a second.
    auto jumpAndLand = [&] {
        input.SetKey(Key::space, true);
        Frame();
        input.SetKey(Key::space, false);
        Frame(10);
        for (int i = 0, seen = 0; i < 110 && seen < 10; ++i) {
            Frame();
            seen = soldier->IsGrounded() ? seen + 1 : 0;
        }
        return Position();
    };
    EXPECT_NEAR(jumpAndLand().y, 1.0f, 0.05f) << "on the first step";
    input.SetKey(Key::right, true);
    EXPECT_NEAR(jumpAndLand().y, 2.0f, 0.05f) << "on the mezzanine, at x " << Position().x;
    input.SetKey(Key::right, false);
    // On the mezzanine, under the second step: up through it, then on to the upper floor.
    PlaceSoldier(20.25f, 2.0f);
    EXPECT_NEAR(jumpAndLand().y, 3.0f, 0.05f) << "on the second step";
    input.SetKey(Key::right, true);
    const platform::Vec3 top = jumpAndLand();
    input.SetKey(Key::right, false);
    EXPECT_NEAR(top.y, 4.0f, 0.05f) << "on the upper floor, at x " << top.x;
    EXPECT_GT(top.x, 22.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Position().y, 4.0f, 0.05f);
    EXPECT_TRUE(soldier->IsGrounded());
}

// Past the right bound (level 11's at x 133, level 12's at x 158) the floor ends within a unit and a
// chasm runs to the map's edge: whoever comes down there falls into the kill zone.
struct BoundCase {
    const char* scene;
    float beyond;  // x a few units past the bound, over the chasm
};

class PastTheBound : public LastLevel, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(PastTheBound, WhoeverComesDownThereFallsToHisDeath) {
    Load(GetParam().scene);
    soldier->transform().setPosition({GetParam().beyond, 2.0f, 0.0f});
    for (int i = 0; i < 4 * 60 && !soldier->dead; ++i)
        Frame();
    EXPECT_TRUE(soldier->dead) << "at (" << Position().x << ", " << Position().y << ")";
    EXPECT_LT(Position().y, kFloorTop - 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, PastTheBound,
                         ::testing::Values(BoundCase{"10", 136.5f}, BoundCase{"11", 161.5f}),
                         [](const auto& info) { return std::string("Scene") + info.param.scene; });

// The airdrop counter beside the ammunition shows the picture of the weapon in hand; a level that names
// none shows a blank square there once he holds the shotgun or the rifle.
class EitherLevel : public LastLevel, public ::testing::WithParamInterface<const char*> {};

TEST_P(EitherLevel, TheDropCounterHasAPictureForTheShotgunAndTheRifle) {
    Load(GetParam());
    const auto* missions = world.FindObjectOfType<MissionsManager>();
    ASSERT_NE(missions, nullptr);
    EXPECT_NE(missions->shotgunSprite, nullptr);
    EXPECT_NE(missions->rifleSprite, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, EitherLevel, ::testing::Values("10", "11"),
                         [](const auto& info) { return std::string("Scene") + info.param; });

}  // namespace
