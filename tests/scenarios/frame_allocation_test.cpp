#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/autoplay.hpp"
#include "game/launch_options.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/key.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/my_player_controller.hpp"
#include "support/allocation_counter.hpp"
#include "zombies/zombie_controller.hpp"

namespace {

using test_support::AllocationCounter;

// The practice level in play (zombies spawning, climbing, biting and dying; the soldier firing the
// pistol to both sides, shells, blood and their pools, the HUD) allocates nothing on the heap frame
// after frame once its first half minute is over, by when every pooled zombie has been out once (a
// pooled copy builds its behaviour tree and animation state on its first outing). The systems are those of
// the program, in its order, the interface's layout among them. The soldier is driven by keys here, as a
// player would: the built-in autoplay collects the objects it sees into fresh lists each frame.
TEST(FrameAllocations, APlayedLevelAllocatesNothingAfterItsFirstSeconds) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    world.setStore(&store);
    platform::Input::Of(world);
    platform::AdsSystem::Of(world);
    platform::PhysicsWorld::Of(world);
    platform::AnimationSystem::Of(world);
    platform::AudioSystem::Of(world);
    platform::UiSystem::Of(world);
    platform::RenderSystem::Of(world);

    MyPlayerController::weaponType = WeaponType::pistol;
    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    ASSERT_FALSE(world.LoadSceneNow("ZombieTest"));
    platform::Input& input = platform::Input::Of(world);
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kReach = 6.0f;  // metres: he fires at zombies this close on his floor
    std::vector<ZombieController*> zombies;
    zombies.reserve(256);
    bool facingRight = true;
    // He stands his ground, turns to the nearest zombie on his floor with a tap of the key toward it
    // and fires while it is in reach. His health is topped up (bites still land, bleed and push him):
    // this measures play, not the end screen.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            MyPlayerController* soldier = SceneController::Instance()._playerController.get();
            if (soldier && soldier->health < 50) soldier->health = 100;
            const platform::Vec3 at = soldier ? soldier->transform().position() : platform::Vec3{};
            zombies.clear();
            world.FindObjectsOfType(zombies);
            const ZombieController* nearest = nullptr;
            float best = kReach;
            for (const ZombieController* z : zombies) {
                const platform::Vec3 p = z->transform().position();
                const float dx = std::fabs(p.x - at.x);
                if (std::fabs(p.y - at.y) < 1.0f && dx < best) {
                    best = dx;
                    nearest = z;
                }
            }
            bool tapRight = false, tapLeft = false;
            if (nearest) {
                const bool right = nearest->transform().position().x > at.x;
                if (right != facingRight) {
                    facingRight = right;
                    (right ? tapRight : tapLeft) = true;
                }
            }
            input.SetKey(platform::Key::right, tapRight);
            input.SetKey(platform::Key::left, tapLeft);
            input.SetKey(platform::Key::lctrl, nearest != nullptr);
            world.Step(kFrame);
        }
    };
    play(60 * 30);

    const MissionsManager* missions = SceneController::Instance()._missionManager.get();
    ASSERT_NE(missions, nullptr);
    long long allocations = 0;
    {
        AllocationCounter counter;
        play(60 * 30);
        allocations = counter.count();
    }
    EXPECT_GE(missions->killedZombies, 2) << "the soldier should have been fighting";
    zombies.clear();
    world.FindObjectsOfType(zombies);
    EXPECT_FALSE(zombies.empty()) << "and zombies should still be coming";
    EXPECT_EQ(allocations, 0) << "over 30 s of play"
                              << (AllocationCounter::countsMalloc() ? " (malloc and operator new)"
                                                                    : " (operator new)");
}

// Every shipped level, and the practice level, played by the built-in player: after its warm-up a level
// allocates nothing on the heap frame after frame, through fights, pickups, airdrops, blasts, pooled
// effects, the heads-up display and its banners, up to its end screen.
//
// The warm-up is the time by which a level's pooled zombies have each been out once (a pooled copy
// builds its behaviour tree and animation state on its first outing) and its effect pools have grown to
// the level's demand. The built-in player's own update is left out of the count: it is a tester's tool
// that collects what it sees into lists of its own, not part of the game a person plays.
struct PlayedLevel {
    const char* scene;
    int level;            // the level the scene plays (-1: a test scene without a mission)
    float warmUpSeconds;  // before counting
    float countSeconds;   // counted, or until the level's end screen has been up for a few seconds
};

// Runs around the built-in player's frame hook: counting stops just before it and starts just after it.
// Made as the player's neighbours in the frame hook order (same execution order, created just before and
// just after it).
class PauseCounting : public platform::Component {
  public:
    void OnFrame() override {
        if (active) AllocationCounter::Pause();
    }
    bool active = false;
};
class ResumeCounting : public platform::Component {
  public:
    void OnFrame() override {
        if (active) AllocationCounter::Resume();
    }
    bool active = false;
};

class LevelAllocations : public ::testing::TestWithParam<PlayedLevel> {
  protected:
    void TearDown() override { PlayerPosition::position = {}; }
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
};

TEST_P(LevelAllocations, ThePlayedLevelAllocatesNothingAfterItsWarmUp) {
    const PlayedLevel c = GetParam();
    world.setStore(&store);
    platform::InstallStandardSystems(world);
    MyPlayerController::weaponType = WeaponType::pistol;
    if (c.level >= 0) {
        // As --level N --difficulty 0 do: the level and Normal are chosen before the scene starts.
        platform::GameObject* holder = world.CreateObject("LaunchOptions");
        world.KeepAcrossLoads(holder);
        auto* launch = holder->AddComponent<LaunchOptions>();
        launch->level = c.level;
        launch->difficulty = 0;
    }
    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    const auto error = world.LoadSceneNow(c.scene);
    ASSERT_FALSE(error) << (error ? error->what() : "");
    auto* pause = world.CreateObject("PauseCounting")->AddComponent<PauseCounting>();
    auto* player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    auto* resume = world.CreateObject("ResumeCounting")->AddComponent<ResumeCounting>();

    constexpr float kFrame = 1.0f / 60.0f;
    const int warmUp = static_cast<int>(c.warmUpSeconds * 60.0f);
    const int counted = static_cast<int>(c.countSeconds * 60.0f);
    constexpr int kAfterTheEnd = 3 * 60;  // frames of the end screen counted before stopping
    // On a level without a mission the player holds his ground until he falls: his health is topped up
    // there (bites still land, bleed and push him), so that the count covers play, not the end screen.
    const bool topUp = c.level < 0;
    auto stepOnce = [&] {
        if (topUp)
            if (MyPlayerController* soldier = SceneController::Instance()._playerController.get();
                soldier && soldier->health < 50)
                soldier->health = 100;
        world.Step(kFrame);
    };
    for (int i = 0; i < warmUp && !player->finished(); ++i)
        stepOnce();
    ASSERT_FALSE(player->finished()) << "the warm-up should end before the level does";

    // The frames that allocated, as (frame, allocations); room made before counting.
    struct Allocating {
        int frame;
        long long count;
    };
    std::vector<Allocating> allocating;
    allocating.reserve(static_cast<std::size_t>(counted));
    int frames = 0, framesAfterTheEnd = 0;
    long long total = 0;
    {
        pause->active = resume->active = true;
        AllocationCounter counter;
        for (; frames < counted && framesAfterTheEnd < kAfterTheEnd; ++frames) {
            const long long before = counter.count();
            stepOnce();
            if (const long long n = counter.count() - before; n > 0)
                allocating.push_back({warmUp + frames, n});
            if (player->finished()) ++framesAfterTheEnd;
        }
        total = counter.count();
        pause->active = resume->active = false;
    }
    const MissionsManager* missions = SceneController::Instance()._missionManager.get();
    ASSERT_NE(missions, nullptr);
    EXPECT_GE(missions->killedZombies, 2) << "the soldier should have been fighting";
    std::string where;
    for (std::size_t i = 0; i < allocating.size() && i < 12; ++i)
        where += " frame " + std::to_string(allocating[i].frame) + ": " +
                 std::to_string(allocating[i].count) + ";";
    EXPECT_EQ(total, 0) << "over " << frames << " frames of " << c.scene << " after a warm-up of " << warmUp
                        << " frames"
                        << (AllocationCounter::countsMalloc() ? " (malloc and operator new)"
                                                              : " (operator new)")
                        << "; " << allocating.size() << " frames allocated:" << where
                        << " (EVAC_ALLOC_BACKTRACE=1 prints the stacks)";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelAllocations,
    ::testing::Values(PlayedLevel{"0", 0, 20.0f, 60.0f}, PlayedLevel{"1", 1, 20.0f, 60.0f},
                      PlayedLevel{"2", 2, 20.0f, 60.0f}, PlayedLevel{"3", 3, 20.0f, 60.0f},
                      PlayedLevel{"4", 4, 20.0f, 60.0f}, PlayedLevel{"5", 5, 20.0f, 60.0f},
                      PlayedLevel{"6", 6, 20.0f, 60.0f}, PlayedLevel{"7", 7, 20.0f, 60.0f},
                      PlayedLevel{"8", 8, 20.0f, 60.0f}, PlayedLevel{"9", 9, 20.0f, 60.0f},
                      PlayedLevel{"10", 10, 20.0f, 60.0f}, PlayedLevel{"11", 11, 20.0f, 60.0f},
                      PlayedLevel{"ZombieTest", -1, 30.0f, 60.0f}),
    [](const auto& info) {
        const std::string scene = info.param.scene;
        return info.param.level >= 0 ? "Level" + scene : scene;
    });

}  // namespace
