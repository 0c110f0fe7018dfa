#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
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

}  // namespace
