#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "combat/pool_object.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/routine.hpp"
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

    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    ASSERT_FALSE(world.LoadSceneNow("ZombieTest"));
    platform::Input& input = platform::Input::Of(world);
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kReach = 6.0f;  // metres: he fires at zombies this close on his floor
    std::vector<ZombieController*> zombies;
    zombies.reserve(256);
    bool facingRight = true;
    // He stands his ground, turns to the nearest zombie on his floor with a tap of the key toward it
    // and fires while it is in reach and standing (a crawling one ducks his shots, and more shots keep it
    // down). His health is topped up (bites still land, bleed and push him):
    // this measures play, not the end screen.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            MyPlayerController* soldier = SceneController::Of(world).playerController.get();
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
            input.SetKey(platform::Key::lctrl, nearest && !nearest->movementSettings.isCrawling);
            world.Step(kFrame);
        }
    };
    play(60 * 30);

    const MissionsManager* missions = SceneController::Of(world).missionManager.get();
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

// Every shipped level, and the practice level, played by the built-in player on Normal from a fresh
// store: after its warm-up a level allocates nothing on the heap frame after frame, through fights,
// pickups, airdrops, blasts, pooled effects and the heads-up display, until it ends (the end screen saves
// the store and asks for its adverts: that is no longer a running level).
//
// The warm-up (20 s; 30 s on the practice level, whose crowd builds up slowly) is the time by which the
// level's zombie pool has handed out its copies and their behaviour trees are built (a pooled zombie builds
// its tree on its first outing), and the effect pools have met the level's usual demand. The built-in
// player's own update is left out of the count: it is a tester's tool, not the game a person plays.
//
// An effect pool that makes a copy beyond its `poolCount` is a fault of the scene's data (sized below
// what the level asks of it): the test names the pools that grew. A frame in which Box2D's broad phase
// or block allocator, or the routines' frames, passed an earlier peak is counted apart and printed as a
// report (see below); every other frame must allocate nothing.
struct PlayedLevel {
    const char* scene;
    int level;            // the level the scene plays (-1: a test scene without a mission)
    float warmUpSeconds;  // before counting
    float countSeconds;   // counted at most (a level that ends first stops the count)
};

void PrintTo(const PlayedLevel& c, std::ostream* out) {
    *out << c.scene;
}

// Run around the built-in player's frame hook: counting stops just before it and starts just after it.
// They are its neighbours in the frame hook order (same execution order, created just before and just
// after it).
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
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
};

TEST_P(LevelAllocations, ThePlayedLevelAllocatesNothingAfterItsWarmUp) {
    const PlayedLevel c = GetParam();
    const auto error = test_support::StartLevel(world, store, c.level, 0, c.scene);
    ASSERT_FALSE(error) << (error ? error->what() : "");
    auto* pause = world.CreateObject("PauseCounting")->AddComponent<PauseCounting>();
    world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    auto* resume = world.CreateObject("ResumeCounting")->AddComponent<ResumeCounting>();

    constexpr float kFrame = 1.0f / 60.0f;
    const int warmUp = static_cast<int>(c.warmUpSeconds * 60.0f);
    const int counted = static_cast<int>(c.countSeconds * 60.0f);
    // On a level without a mission the player holds his ground until he falls: his health is topped up
    // there (bites still land, bleed and push him), so that the count covers play, not the end screen.
    const bool topUp = c.level < 0;
    const auto levelOver = [this] {
        const SceneController* level = SceneController::Registered(world);
        return !level || level->winShown || level->failureShown;
    };
    const auto stepOnce = [&] {
        if (topUp)
            if (MyPlayerController* soldier = SceneController::Of(world).playerController.get();
                soldier && soldier->health < 50)
                soldier->health = 100;
        world.Step(kFrame);
    };
    for (int i = 0; i < warmUp && !levelOver(); ++i)
        stepOnce();
    ASSERT_FALSE(levelOver()) << "the warm-up should end before the level does";

    std::vector<PoolObject*> pools;
    world.FindObjectsOfType(pools, true);
    const auto copiesMade = [&pools] {
        int made = 0;
        for (const PoolObject* pool : pools)
            made += pool->madeCount();
        return made;
    };
    // Box2D's broad phase keeps its tree nodes in one array that doubles when the count of shapes in play
    // passes its old peak; the game cannot make room for it ahead (that would renumber the shapes and so
    // reorder Box2D's pairs). Frames that pass the peak are counted apart, with the pools' growth.
    // Box2D's block allocator likewise takes a new chunk when more fixtures or contacts live at once than
    // ever before, and routine frames are refilled when more routines of a size run at once than before.
    const b2World& box2d = platform::PhysicsWorld::Of(world).box2d();
    // Its blocks come by size: shapes by kind, contacts by the kinds of their two shapes.
    struct Census {
        std::array<int, b2Shape::e_typeCount> shapes{};
        std::array<int, b2Shape::e_typeCount * b2Shape::e_typeCount> contacts{};
    };
    const auto census = [&box2d] {
        Census c;
        for (const b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                ++c.shapes[static_cast<std::size_t>(f->GetType())];
        for (const b2Contact* k = box2d.GetContactList(); k; k = k->GetNext())
            ++c.contacts[static_cast<std::size_t>(k->GetFixtureA()->GetType() * b2Shape::e_typeCount +
                                                  k->GetFixtureB()->GetType())];
        return c;
    };
    int proxyPeak = box2d.GetProxyCount();
    Census peak = census();
    const MissionsManager* missions = SceneController::Of(world).missionManager.get();
    ASSERT_NE(missions, nullptr);
    const int killsBefore = missions->killedZombies;

    // The frames that allocated, as (frame, allocations, storage passed a peak); room made before counting.
    struct Allocating {
        int frame;
        long long count;
        bool passedPeak;
    };
    std::vector<Allocating> allocating;
    allocating.reserve(static_cast<std::size_t>(counted));
    int frames = 0;
    long long total = 0, inPoolGrowth = 0;
    {
        pause->active = resume->active = true;
        AllocationCounter counter;
        for (; frames < counted; ++frames) {
            const long long before = counter.count();
            const long long box2dBefore = counter.box2dCount();
            const int madeBefore = copiesMade();
            const long long framesBefore = platform::Routine::promise_type::BlocksMade();
            stepOnce();
            if (levelOver()) break;  // its last frame, which ends the level, is not counted
            const long long n = counter.count() - before;
            // Box2D's own buffers (its pair and move buffers among them, which the game cannot see) grow
            // only at a new peak of what the simulation holds at once.
            bool newPeak = platform::Routine::promise_type::BlocksMade() != framesBefore ||
                           (n > 0 && counter.box2dCount() - box2dBefore == n);
            const auto passes = [&newPeak](int now, int& peak) {
                if (now <= peak) return;
                peak = now;
                newPeak = true;
            };
            passes(box2d.GetProxyCount(), proxyPeak);
            const Census now = census();
            for (std::size_t k = 0; k < now.shapes.size(); ++k)
                passes(now.shapes[k], peak.shapes[k]);
            for (std::size_t k = 0; k < now.contacts.size(); ++k)
                passes(now.contacts[k], peak.contacts[k]);
            const bool grew = newPeak && copiesMade() == madeBefore;
            if (n > 0) allocating.push_back({warmUp + frames, n, grew});
            (grew ? inPoolGrowth : total) += n;
        }
        pause->active = resume->active = false;
    }
    EXPECT_GE(missions->killedZombies - killsBefore, 2) << "the soldier should have been fighting";
    EXPECT_GE(frames, 20 * 60) << "at least 20 s should have been counted before the level ended";

    std::string where;
    int listed = 0;
    for (const Allocating& a : allocating)
        if (!a.passedPeak && listed++ < 12)
            where += " frame " + std::to_string(a.frame) + ": " + std::to_string(a.count) + ";";
    std::string grown;
    for (const PoolObject* pool : pools)
        if (pool->madeCount() > pool->poolCount)
            grown += " " + pool->gameObject().name() + " " + std::to_string(pool->poolCount) + " -> " +
                     std::to_string(pool->madeCount()) + ";";
    EXPECT_EQ(grown, "") << "these pools ran dry in play; their scene should make more copies at the start";
    EXPECT_EQ(total, 0) << "over " << frames << " frames of " << c.scene << " after a warm-up of " << warmUp
                        << " frames"
                        << (AllocationCounter::countsMalloc() ? " (malloc and operator new)"
                                                              : " (operator new)")
                        << ", allocating in:" << where << " (EVAC_ALLOC_BACKTRACE=1 prints the stacks)";
    if (inPoolGrowth > 0)
        std::printf(
            "[ growth   ] %s: %lld allocations in frames where Box2D's or the routines' storage passed its "
            "peak\n",
            c.scene, inPoolGrowth);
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
