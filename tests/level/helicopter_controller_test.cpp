/*
 * Checks the end of a level: a helicopter that refuses the soldier, calls him or takes him aboard
 * depending on the mission flags, and the zones that win the level or kill him. Tests call the
 * trigger hooks directly with a collider and let time pass in frames, 60 to the second. Results
 * are read from the soldier's flags, the win screen and the "helicopter" lines of the world's
 * trace, whose order also shows the sequence of events.
 */
#include "level/helicopter_controller.hpp"
#include "game/level_state.hpp"

#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/level_flow_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_spawn_controller.hpp"

namespace {

// A helicopter in front of the main camera, hooks driven with the soldier's collider; the soldier is
// inactive until a test needs him to move, since only his flags and object matter here.
class HelicopterTest : public LevelFlowFixture {
  protected:
    HelicopterTest() {
        AddMainCamera();

        soldierObject = world.CreateObject("soldier");
        soldierObject->setTag("Player");
        soldierCollider = soldierObject->AddComponent<platform::BoxCollider2D>();
        soldier = soldierObject->AddComponent<MyPlayerController>();
        soldierObject->SetActive(false);
        stranger = world.CreateObject("zombie")->AddComponent<platform::BoxCollider2D>();

        platform::GameObject* o = world.CreateObject("Helicopter");
        o->setTag("Helicopter");
        o->transform().setPosition({50.0f, 0.0f, 0.0f});  // out of view until a test brings it in
        // The first child is where the boarded soldier is attached, so the boarding test compares
        // his parent with GetChild(0).
        world.CreateObject("Seat", &o->transform());
        render = o->AddComponent<platform::SpriteRenderer>();
        render->sprite = world.assets().Get<platform::Sprite>("helicopter_0");
        heli = o->AddComponent<HelicopterController>();
        heli->spriteRenderer = render;

        spawner = level->AddComponent<EnemySpawnController>();
        // Switched off, the spawner serves only as a holder of the limits and delays that the
        // helicopter changes.
        spawner->setEnabled(false);
        controller->enemySpawnController = spawner;
    }
    // Sets the two mission flags by hand after the level has started, so a test can have either
    // goal met without counting kills or samples. Start comes first because the flags belong to
    // the running level.
    void StartWithGoalsDone(bool kills, bool samples) {
        Start(1, 1);
        controller->playerController = soldier;
        missions->zombieMissionCompleted = kills;
        missions->exampleMissionCompleted = samples;
    }
    // Counts from the start of the test, so later checks in one test compare running totals, not
    // what happened since the last check.
    int Actions(const char* action) {
        int n = 0;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "helicopter" && line["action"] == action) ++n;
        return n;
    }
    // In view with only the kills done, he touches it and is refused (and steps out again when told to);
    // half a second later the samples are done too, and half a second passes.
    void RefusedThenGoalsComplete(bool stepsOut) {
        StartWithGoalsDone(true, false);
        InView(true);
        heli->OnTriggerEnter(*soldierCollider);
        if (stepsOut) heli->OnTriggerExit(*soldierCollider);
        // With the 30 frames further down, one second of the refusal's two has gone when this
        // returns. Callers count their own steps from there.
        Step(30);
        // An ASSERT here leaves only this helper; the calling test still runs on after a failure.
        ASSERT_EQ(Actions("refused"), 1);
        ASSERT_EQ(Actions("boarded"), 0);
        missions->exampleMissionCompleted = true;
        Step(30);
    }
    void InView(bool in) {
        // The camera looks at the origin, so x = 0 is in view and x = 50 is far outside. The frame
        // that follows lets the helicopter notice the change.
        heli->transform().setPosition({in ? 0.0f : 50.0f, 0.0f, 0.0f});
        Step();
    }

    platform::GameObject* soldierObject = nullptr;
    platform::BoxCollider2D* soldierCollider = nullptr;
    MyPlayerController* soldier = nullptr;
    platform::BoxCollider2D* stranger = nullptr;
    platform::SpriteRenderer* render = nullptr;
    HelicopterController* heli = nullptr;
    EnemySpawnController* spawner = nullptr;
};

TEST_F(HelicopterTest, BeforeTheGoalsItRefusesOnceInTwoSeconds) {
    StartWithGoalsDone(true, false);
    heli->OnTriggerEnter(*soldierCollider);
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(Actions("refused"), 1) << "one remark, then none for 2 seconds";
    // 119 frames are 1.98 s, just inside the two seconds; the two frames after the next touch make
    // 121, or 2.02 s, just past them.
    Step(119);
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(Actions("refused"), 1);
    Step(2);
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(Actions("refused"), 2);
    EXPECT_FALSE(soldier->inHelicopter);
}

TEST_F(HelicopterTest, OnlyTheSoldierIsNoticed) {
    StartWithGoalsDone(true, true);
    // With both goals met, a touch by the soldier would board him, so the zero shows that the
    // collider's owner is what decides.
    heli->OnTriggerEnter(*stranger);
    EXPECT_EQ(Actions("refused") + Actions("boarded"), 0);
}

TEST_F(HelicopterTest, AfterTheGoalsItTakesHimAboardAndTheLevelIsWonTwoSecondsLater) {
    StartWithGoalsDone(true, true);
    // He has to be active beforehand, or the check that boarding switches him off would pass
    // without boarding doing anything.
    soldierObject->SetActive(true);
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(soldier->inHelicopter);
    EXPECT_FALSE(soldierObject->activeSelf());
    EXPECT_EQ(soldierObject->transform().parent(), heli->transform().GetChild(0)) << "he flies with it";
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(Actions("boarded"), 1);
    Step(119);
    EXPECT_FALSE(win->shown());
    Step(2);
    EXPECT_TRUE(win->shown());
    EXPECT_EQ(Actions("gone"), 1);
    EXPECT_EQ(world.trace().Count("level_won"), 1);
}

TEST_F(HelicopterTest, ALevelWithoutSamplesToCollectCanBeLeftAfterTheKills) {
    // No samples are asked for, so the single kill counted below completes everything the
    // helicopter waits for.
    Start(1, 0);
    controller->playerController = soldier;
    missions->IncrementKilledZombies();
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(soldier->inHelicopter);
}

// Refused, he stays in the trigger; the goals complete while he stands there: when the refusal's 2
// seconds are over he is called, then boarded, without a new touch.
TEST_F(HelicopterTest, GoalsCompletedWhileHeStandsInItTakeHimAboardAfterTheCall) {
    RefusedThenGoalsComplete(false);
    EXPECT_EQ(Actions("boarded"), 0) << "the refusal is still up";
    // 60 frames have passed since the refusal, so 62 more reach 122, just over two seconds. The
    // call and the boarding both fall inside this stretch.
    Step(62);
    EXPECT_EQ(Actions("boarded"), 1);
    EXPECT_TRUE(soldier->inHelicopter);
    std::vector<std::string> order;
    for (const auto& line : world.trace().captured())
        if (line["event"] == "helicopter") order.push_back(line["action"]);
    EXPECT_EQ(order, (std::vector<std::string>{"in_view", "refused", "call_aboard", "boarded"}));
    Step(121);
    EXPECT_TRUE(win->shown());
}

// Killed in the trigger before the last goal, he is not taken aboard when it is met.
TEST_F(HelicopterTest, ASoldierWhoDiedInItStaysBehind) {
    // Set before the touch, so he is still refused like a living soldier, as the helper asserts;
    // being dead only bars him from the boarding that would follow.
    soldier->dead = true;
    RefusedThenGoalsComplete(false);
    Step(120);
    EXPECT_EQ(Actions("boarded"), 0);
    EXPECT_FALSE(soldier->inHelicopter);
}

// Had he stepped out before the goals completed, only a new touch takes him.
TEST_F(HelicopterTest, GoalsCompletedAfterHeLeftItWaitForANewTouch) {
    RefusedThenGoalsComplete(true);
    // Three seconds after the refusal in total, well past the point where a soldier still inside
    // would have been boarded.
    Step(120);
    EXPECT_EQ(Actions("boarded"), 0);
    EXPECT_FALSE(soldier->inHelicopter);
    heli->OnTriggerEnter(*soldierCollider);
    EXPECT_EQ(Actions("boarded"), 1);
}

TEST_F(HelicopterTest, ItCallsHimAboardEveryTwoSecondsWhileInViewAfterTheGoals) {
    StartWithGoalsDone(true, true);
    InView(true);
    // Calls come at about 0, 2 and 4 seconds, which makes three in five seconds.
    Step(60 * 5);
    EXPECT_EQ(Actions("call_aboard"), 3);
    InView(false);
    // Three seconds is longer than the gap between calls, so a call made off screen would show up
    // in the count.
    Step(60 * 3);
    EXPECT_EQ(Actions("call_aboard"), 3) << "not while off screen";
}

TEST_F(HelicopterTest, ComingIntoViewStepsTheSpawnerUpOnlyBelowItsLimit) {
    StartWithGoalsDone(false, false);
    spawner->maxEnemyCountAlive = 3;
    spawner->enemyLimitInScene = 8;
    spawner->maxDelay = 6.0f;
    InView(true);
    EXPECT_EQ(Actions("in_view"), 1);
    EXPECT_EQ(spawner->maxEnemyCountAlive, 8);
    // The first sighting takes the delay from 6 to 3 and the living limit from 3 to 8. On the
    // second sighting 8 is no longer below the scene's limit of 8, so neither value changes again.
    EXPECT_FLOAT_EQ(spawner->maxDelay, 3.0f);
    InView(false);
    InView(true);
    EXPECT_EQ(Actions("in_view"), 2);
    EXPECT_FLOAT_EQ(spawner->maxDelay, 3.0f) << "already at its limit";
}

TEST_F(HelicopterTest, AWinZoneWinsForTheSoldierOnly) {
    // Neither goal is met, so the win below owes nothing to the missions.
    Start(5, 5);
    auto* zone = world.CreateObject("WinZone")->AddComponent<WinZoneController>();
    zone->OnTriggerEnter(*stranger);
    EXPECT_FALSE(win->shown());
    zone->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(win->shown()) << "no mission condition";
}

TEST_F(HelicopterTest, ADeadZoneKillsWhateverHisHealthAndFollowsAtItsOffset) {
    Start(1, 1);
    controller->playerController = soldier;
    auto* zone = world.CreateObject("DeadZone")->AddComponent<DeadZone>();
    zone->followPlayer = true;
    zone->offset = {0.0f, -6.0f, 1.0f};
    // The zone follows the position published in the level state, not the soldier object, which
    // stays where it was created. Adding the offset gives (3 + 0, 2 - 6, 0 + 1).
    LevelState::Of(world).soldierPosition = {3.0f, 2.0f, 0.0f};
    Step();
    EXPECT_EQ(zone->transform().position(), (platform::Vec3{3.0f, -4.0f, 1.0f}));
    soldier->SetHealth(450);
    zone->OnTriggerEnter(*stranger);
    EXPECT_EQ(soldier->Health(), 450);
    zone->OnTriggerEnter(*soldierCollider);
    // At most zero, not exactly zero: the test leaves open how far below the blow takes him.
    EXPECT_LE(soldier->Health(), 0);
}

}  // namespace
