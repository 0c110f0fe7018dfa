#include <cmath>
#include <functional>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "prototypes/my_enemy_controller.hpp"
#include "prototypes/shooter_bt.hpp"
#include "zombies/zombie_level.hpp"

namespace {

using platform::Key;
using platform::LogLevel;

// The PrototypeTest level as the program runs it: the soldier at x 0, a raider patrolling between x 17
// and x 23, switched on strictly within 14 m of the living soldier, who shoots him within 8 m.
class PrototypeLevel : public ZombieLevel {
  protected:
    void SetUp() override {
        Load("PrototypeTest");
        std::vector<MyEnemyController*> found;
        world.FindObjectsOfType(found, true);
        ASSERT_EQ(found.size(), 1u);
        raider = found[0];
    }

    float Gap() { return std::abs(raider->transform().position().x - soldierX()); }
    float soldierX() { return soldier().transform().position().x; }
    bool RaiderOn() const { return raider->gameObject().activeSelf(); }

    // Holds `key` until `until` holds or `limit` frames have passed; true when it held.
    bool Hold(Key key, const std::function<bool()>& until, int limit = 600) {
        platform::Input& input = platform::Input::Of(world);
        input.SetKey(key, true);
        bool reached = false;
        for (int i = 0; i < limit && !reached; ++i) {
            Frames(1);
            reached = until();
        }
        input.SetKey(key, false);
        Frames(1);
        return reached;
    }

    // Runs frames until `until` holds or `limit` frames have passed; true when it held.
    bool Until(const std::function<bool()>& until, int limit) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (until()) return true;
        }
        return false;
    }

    std::vector<int> HitDamages() {
        std::vector<int> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "enemy_hit") out.push_back(line["damage"].get<int>());
        return out;
    }

    platform::LogCapture log;
    MyEnemyController* raider = nullptr;
};

TEST_F(PrototypeLevel, TheRaiderWakesNearTheSoldierShootsHimAndSleepsWhenHeLeaves) {
    soldier().SetHealth(1000);  // enough to stand through two cartridges and walk away alive
    EXPECT_FALSE(RaiderOn()) << "off at start, 20 m away";
    // He switches on the frame after the soldier's shared position comes strictly within 14 m.
    ASSERT_TRUE(Hold(Key::right, [&] { return RaiderOn(); }));
    EXPECT_LT(Gap(), 14.0f);
    EXPECT_GT(Gap(), 13.5f);

    // Walk up to 6 m and stand: he turns to the soldier and fires cartridges of five with a reload between.
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 6.0f; }));
    const int before = soldier().Health();
    const std::size_t hitsBefore = HitDamages().size();
    Seconds(4.0f);
    EXPECT_FALSE(raider->movementSettings.facingRight) << "he faces the soldier to his left";
    const int shots = world.trace().Count("enemy_shot");
    EXPECT_GE(shots, 6) << "more than one cartridge";
    const std::vector<int> hits = HitDamages();
    ASSERT_GE(hits.size(), 5u);
    for (int d : hits)
        EXPECT_EQ(d, 10);
    EXPECT_EQ(soldier().Health(), before - 10 * static_cast<int>(hits.size() - hitsBefore));

    // Back beyond 14 m: he switches off.
    ASSERT_TRUE(Hold(Key::left, [&] { return !RaiderOn(); }));
    EXPECT_GE(Gap(), 13.9f);

    // The experiments logged one line each a frame all along.
    const int frames = static_cast<int>(world.time().frameCount);
    for (const char* line : {"dead", "EnemyIsNearFalseDecision", "SeekGarbageState DO", "Background"})
        EXPECT_NEAR(log.count(LogLevel::info, line), frames, 1) << line;
}

TEST_F(PrototypeLevel, TheSoldiersDeathSwitchesTheRaiderOffAtTheNextFrame) {
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 6.0f; }));
    bool diedThisFrame = false;
    for (int i = 0; i < 60 * 30 && !diedThisFrame; ++i) {
        Frames(1);
        diedThisFrame = soldier().dead;
    }
    ASSERT_TRUE(diedThisFrame) << "his bullets kill the soldier in the end";
    Frames(1);
    EXPECT_FALSE(RaiderOn());
    Seconds(2.0f);
    EXPECT_FALSE(RaiderOn());
}

TEST_F(PrototypeLevel, ShotDeadHeLiesThereAndNeverWakesAgain) {
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 7.5f; }));
    ASSERT_TRUE(Hold(
        Key::lctrl, [&] { return raider->dead; }, 60 * 10))
        << "the pistol kills him";
    EXPECT_EQ(raider->currentState, MyCharacterController::CharacterStates::DEAD);
    EXPECT_FALSE(raider->IsFiring());
    EXPECT_GT(soldier().Health(), 0);
    const int shots = world.trace().Count("enemy_shot");
    Seconds(1.0f);
    EXPECT_EQ(world.trace().Count("enemy_shot"), shots) << "the dead do not shoot";

    ASSERT_TRUE(Hold(Key::left, [&] { return !RaiderOn(); }));
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 5.0f; }));
    EXPECT_FALSE(RaiderOn());
}

TEST_F(PrototypeLevel, HitHeFlinchesAndHoldsHisFireForAMoment) {
    soldier().SetHealth(1000);
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 7.5f; }));
    ASSERT_TRUE(Until([&] { return raider->isFiring; }, 120));
    const int health = raider->Health();
    ASSERT_TRUE(Hold(
        Key::lctrl, [&] { return raider->Health() < health; }, 120));
    const int hit = platform::Animator::StringToHash("HIT");
    ASSERT_TRUE(
        Until([&] { return raider->bodyAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == hit; }, 5));
    // The tree looks at it once the step in progress is done: a frame or two.
    EXPECT_TRUE(Until([&] { return !raider->isFiring; }, 3));
    EXPECT_TRUE(Until([&] { return raider->isFiring; }, 60)) << "and then fires again";
}

TEST_F(PrototypeLevel, LyingDownTheSoldierLetsTheTracersPassOverHim) {
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 7.0f; }));
    platform::Input::Of(world).SetKey(Key::down, true);
    Frames(2);
    ASSERT_TRUE(soldier().IsCrawl());
    Seconds(0.6f);  // tracers already on their way (7 m at 12 m/s) may still arrive
    const int hits = world.trace().Count("enemy_hit");
    const int shots = world.trace().Count("enemy_shot");
    Seconds(3.0f);
    EXPECT_GE(world.trace().Count("enemy_shot"), shots + 3) << "he keeps shooting at the soldier in sight";
    EXPECT_EQ(world.trace().Count("enemy_hit"), hits) << "they fly over him";
}

TEST_F(PrototypeLevel, HitFromOutOfSightHeWalksUpToTheSoldierAndShoots) {
    ASSERT_TRUE(Hold(Key::right, [&] { return Gap() < 11.0f; }));
    const float from = Gap();
    auto* tree = raider->GetComponent<ShooterBT>();
    ASSERT_NE(tree, nullptr);
    const int health = raider->Health();
    ASSERT_TRUE(Hold(
        Key::lctrl, [&] { return raider->Health() < health; }, 120))
        << "one pistol bullet reaches him";
    EXPECT_EQ(world.trace().Count("enemy_shot"), 0) << "he did not see the soldier yet";
    Frames(2);
    EXPECT_TRUE(tree->alerted());
    ASSERT_TRUE(Hold(
        Key::space, [&] { return world.trace().Count("enemy_shot") > 0; }, 60 * 5))
        << "he comes into range and fires";
    EXPECT_LE(Gap(), raider->distance);
    EXPECT_LT(Gap(), from);
    EXPECT_FALSE(tree->alerted()) << "seen, the alert is over";
}

}  // namespace
