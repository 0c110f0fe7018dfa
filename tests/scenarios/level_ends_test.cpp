// A drawn level's ends, seen from where the soldier stands against them: zombies and airdrops arrive
// where he can reach them, and the helicopter takes him when he is already aboard its trigger as the last
// goal is met.
#include <gtest/gtest.h>
#include <cstdint>
#include "game/level_state.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level_start.hpp"
#include "pickups/ammo_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace {

// Level 4 (the lab): its ends stand at x 7.5 and 110, the helicopter at x 104.
constexpr int kLevel = 3;

// The parameter is the world's seed: what each test says holds on every seed it runs with.
class LevelEnds : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    LevelEnds() {
        world.trace().Capture();
        const auto error = test_support::StartLevel(world, store, kLevel, 0);
        EXPECT_FALSE(error) << (error ? error->what() : "");
        world.Step(kFrame);
    }

    MyPlayerController& soldier() { return *SceneController::Of(world).playerController; }
    MissionsManager& missions() { return *SceneController::Of(world).missionManager; }
    // Puts him at x on the ground floor, at rest, kept alive and facing the way he was.
    void Stand(float x) {
        soldier().transform().setPosition({x, 0.05f, 0.0f});
        if (auto* body = soldier().GetComponent<platform::RigidBody2D>()) body->setVelocity({0.0f, 0.0f});
    }
    // Runs `seconds` with him held at x (bites do not end the run); `each` runs before every frame.
    template <class F>
    void HoldAt(float x, float seconds, F each) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Stand(x);
            soldier().health = 100;
            each();
            world.Step(kFrame);
        }
    }
    std::vector<nlohmann::json> Events(const char* name) {
        std::vector<nlohmann::json> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == name) out.push_back(line);
        return out;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, GetParam()};
};

// Against either end, every zombie comes where he can be reached: on his open side when his own side
// is out, never past an end (half a zombie's width, 0.25, inside), out of the camera's sight but not
// farther than a view's width beyond it.
TEST_P(LevelEnds, ZombiesSpawnOnlyInsideTheEnds) {
    struct Case {
        float x;        // where he stands
        bool leftOpen;  // which side the spawns must lean to
    };
    const platform::Camera* camera = platform::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    const float half = camera->view().halfWidth();
    for (const Case c : {Case{109.7f, true}, Case{8.3f, false}}) {
        const std::size_t before = Events("zombie_spawned").size();
        HoldAt(c.x, 60.0f, [] {});
        const auto spawned = Events("zombie_spawned");
        ASSERT_GE(spawned.size() - before, 4u) << "standing at " << c.x;
        int nearSide = 0;
        for (std::size_t i = before; i < spawned.size(); ++i) {
            const float x = spawned[i]["x"].get<float>();
            EXPECT_GE(x, 8.0f + 0.25f) << "standing at " << c.x;
            EXPECT_LE(x, 110.0f - 0.25f) << "standing at " << c.x;
            EXPECT_GE(std::abs(x - c.x), half) << "standing at " << c.x;
            EXPECT_LE(std::abs(x - c.x), 4.0f * half) << "standing at " << c.x;
            if ((x < c.x) == c.leftOpen) ++nearSide;
        }
        EXPECT_EQ(nearSide, static_cast<int>(spawned.size() - before)) << "all on his open side";
    }
}

// Out of ammunition against the right end, the crate comes down on his other side, wholly inside; in the
// open it comes at the authored offset, and either way he can walk to it and take it.
TEST_P(LevelEnds, AnAirdropComesDownWhereHeCanReachIt) {
    struct Case {
        float x;
        float expected;  // the drop's x
    };
    const float offset = 1.6f;  // the level's spawnOffset.x
    for (const Case c : {Case{109.7f, 109.7f - offset}, Case{60.0f, 60.0f + offset}}) {
        AmmoController::CanSpawnItem(world, CollectibleType::ammo);
        const std::size_t before = Events("airdrop").size();
        HoldAt(c.x, 0.5f, [&] {
            soldier().weaponInHand.bulletsInCartridge = 0;
            soldier().weaponInHand.bulletsInReserve = 0;
        });
        const auto drops = Events("airdrop");
        ASSERT_EQ(drops.size() - before, 1u) << "standing at " << c.x;
        const float x = drops.back()["x"].get<float>();
        EXPECT_NEAR(x, c.expected, 1e-4f) << "standing at " << c.x;
        EXPECT_LE(x + 0.6f, 110.0f) << "its trigger, 1.2 wide, inside the end";
    }
    // He walks to the last one and the touch gives him its loot.
    const float crate = Events("airdrop").back()["x"].get<float>();
    const std::size_t pickups = Events("pickup").size();
    HoldAt(crate, 4.0f, [] {});
    EXPECT_GT(Events("pickup").size(), pickups);
}

// He waits in the helicopter's trigger, refused; when the last goal is met he is called and taken
// aboard without stepping out, and the level is won 2 seconds later.
TEST_P(LevelEnds, StandingInTheHelicopterWhenTheGoalsCompleteTakesHimAboard) {
    HoldAt(104.0f, 1.0f, [] {});
    const auto actions = [&] {
        std::vector<std::string> out;
        for (const auto& line : Events("helicopter"))
            out.push_back(line["action"]);
        return out;
    };
    {
        const auto so_far = actions();
        EXPECT_NE(std::find(so_far.begin(), so_far.end(), "refused"), so_far.end());
        EXPECT_EQ(std::find(so_far.begin(), so_far.end(), "boarded"), so_far.end());
    }
    HoldAt(104.0f, 3.0f, [] {});
    missions().zombieMissionCompleted = true;
    missions().exampleMissionCompleted = true;
    for (int i = 0; i < 60 && !soldier().inHelicopter; ++i)
        world.Step(kFrame);
    ASSERT_TRUE(soldier().inHelicopter);
    const auto all = actions();
    const auto called = std::find(all.begin(), all.end(), "call_aboard");
    const auto boarded = std::find(all.begin(), all.end(), "boarded");
    ASSERT_NE(boarded, all.end());
    EXPECT_LT(called, boarded) << "called aboard, then boarded";
    EXPECT_EQ(std::count(all.begin(), all.end(), "boarded"), 1);
    for (int i = 0; i < 150; ++i)
        world.Step(kFrame);
    EXPECT_EQ(Events("level_won").size(), 1u);
}

// 7 is the seed the tests were written with.
INSTANTIATE_TEST_SUITE_P(Seeds, LevelEnds,
                         ::testing::Values(std::uint64_t{7}, std::uint64_t{1}, std::uint64_t{2}));

}  // namespace
