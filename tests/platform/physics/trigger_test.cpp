/*
 * Checks which enter, stay and exit messages a trigger contact yields, and to which side they go.
 * Most tests run on one scene where a static trigger and a weightless body carry probes that log
 * messages as strings; a test steps the world, changes something, then compares the logs or counts
 * entries. The step count matters as much as the text, since a lasting overlap gives one stay a
 * step after the step of its enter. Two parametrised suites apply their change to a pair that
 * already touches. A second scene begins without probes, to cover receivers that turn up late.
 */
#include <gtest/gtest.h>

#include <functional>

#include "contact_probe.hpp"

namespace {

using platform::BoxCollider2D;
using platform::RigidBody2D;
using platform::Vec2;

// A 2x2 trigger at the origin and a floating 1x1 body; each has a probe.
struct SensorScene : PhysicsScene {
    // Members are initialised in the order they are declared, so sensor and body must stay ahead
    // of the box and the probes that are fetched through them.
    BoxCollider2D* sensor = StaticBox("sensor", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    RigidBody2D* body = Body("visitor", {-5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    BoxCollider2D* bodyBox = body->GetComponent<BoxCollider2D>();
    ContactProbe* atSensor = sensor->gameObject().AddComponent<ContactProbe>();
    ContactProbe* atBody = body->gameObject().AddComponent<ContactProbe>();

    // Puts the body on the sensor's centre and runs the one step that reports the enter. No stay
    // comes in that step, so a caller counts stays from its own next Steps call.
    void Enter() {
        body->transform().setPosition({0.0f, 0.0f, 0.0f});
        Steps(1);
    }
};

TEST(PhysicsTrigger, ReportsEnterThenStayEveryStepThenExitToBothSides) {
    SensorScene s;
    s.Steps(2);
    EXPECT_TRUE(s.atSensor->log.empty());
    s.Enter();
    s.Steps(4);
    // The jump clears the sensor in one go: the first of the two steps reports the exit, and the
    // second shows that nothing follows it.
    s.body->transform().setPosition({5.0f, 0.0f, 0.0f});
    s.Steps(2);
    const std::vector<std::string> sensorSide{"trigger-enter:visitor", "trigger-stay:visitor",
                                              "trigger-stay:visitor",  "trigger-stay:visitor",
                                              "trigger-stay:visitor",  "trigger-exit:visitor"};
    EXPECT_EQ(s.atSensor->log, sensorSide);
    // Stops the test here on a wrong count, because front() and back() on an empty log would be
    // undefined.
    ASSERT_EQ(s.atBody->log.size(), 6u);
    EXPECT_EQ(s.atBody->log.front(), "trigger-enter:sensor");
    EXPECT_EQ(s.atBody->log.back(), "trigger-exit:sensor");
}

TEST(PhysicsTrigger, ABodyMovingThroughATriggerEntersAndLeaves) {
    SensorScene s;
    s.body->setVelocity({5.0f, 0.0f});
    s.Seconds(2.5f);
    EXPECT_EQ(s.atSensor->Count("trigger-enter:visitor"), 1);
    EXPECT_EQ(s.atSensor->Count("trigger-exit:visitor"), 1);
    // 3 m of overlap (the 2 m trigger plus the 1 m body) at 5 m/s is 0.6 s, 30 steps, less the enter step.
    EXPECT_NEAR(s.atSensor->Count("trigger-stay:visitor"), 29, 1);
    // From x = -5, 2.5 s at 5 m/s covers 12.5 m and ends at 7.5; any push from the sensor would
    // show up as a different end point.
    EXPECT_NEAR(s.body->transform().position().x, 7.5f, 0.01f) << "a trigger does not push";
}

TEST(PhysicsTrigger, StaysKeepComingWhileTheVisitorSleeps) {
    SensorScene s;
    s.Enter();
    s.Seconds(2.0f);
    // The stays counted below prove the point only if the body really is asleep by now.
    EXPECT_TRUE(s.body->IsSleeping());
    const int stays = s.atSensor->Count("trigger-stay:visitor");
    s.Steps(5);
    EXPECT_EQ(s.atSensor->Count("trigger-stay:visitor"), stays + 5);
}

struct SwitchOffCase {
    const char* name;
    std::function<void(SensorScene&)> switchOff;
    bool visitorHears;  // the visitor's own components still run
};

class PhysicsTriggerSwitchOff : public testing::TestWithParam<SwitchOffCase> {};

// By the switch-off the sensor has logged an enter and a stay, so the exit makes three entries.
// Three steps follow it so that a repeated exit or a late stay would be caught.
TEST_P(PhysicsTriggerSwitchOff, TheOtherSideGetsAnExitAndNothingMore) {
    SensorScene s;
    s.Enter();
    s.Steps(1);
    GetParam().switchOff(s);
    s.Steps(3);
    ASSERT_GE(s.atSensor->log.size(), 3u);
    EXPECT_EQ(s.atSensor->log.back(), "trigger-exit:visitor");
    EXPECT_EQ(s.atSensor->Count("trigger-exit:visitor"), 1);
    // The visitor's probe sits on the visitor's object: disabling just the collider leaves it
    // listening, while deactivating the object silences it too.
    EXPECT_EQ(s.atBody->Count("trigger-exit:sensor"), GetParam().visitorHears ? 1 : 0);
    EXPECT_FALSE(s.bodyBox->IsTouching(*s.sensor));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerSwitchOff,
    testing::Values(SwitchOffCase{"disableCollider", [](SensorScene& s) { s.bodyBox->setEnabled(false); },
                                  true},
                    SwitchOffCase{"deactivateObject",
                                  [](SensorScene& s) { s.body->gameObject().SetActive(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTrigger, ReenablingAColliderEntersAgain) {
    SensorScene s;
    s.Enter();
    s.bodyBox->setEnabled(false);
    s.Steps(2);
    s.bodyBox->setEnabled(true);
    s.Steps(1);
    // One enter comes from Enter() and one from the re-enabled collider, although the body never
    // moved in between.
    EXPECT_EQ(s.atSensor->Count("trigger-enter:visitor"), 2);
    EXPECT_EQ(s.atSensor->Count("trigger-exit:visitor"), 1);
}

struct ChangeCase {
    const char* name;
    std::function<void(SensorScene&)> change;
    bool stillTouching;
};

class PhysicsTriggerChange : public testing::TestWithParam<ChangeCase> {};

// The logs are emptied once contact is established, so they hold just what the change causes.
// Comparing whole logs means that an exit and a fresh enter around a rebuilt shape would fail the
// case, even if the pair touched again at once.
TEST_P(PhysicsTriggerChange, ChangesKeepTheTouchingStateWhereTheOverlapPersists) {
    SensorScene s;
    s.Enter();
    s.Steps(2);
    s.atSensor->log.clear();
    s.atBody->log.clear();
    GetParam().change(s);
    s.Steps(3);
    if (GetParam().stillTouching) {
        EXPECT_EQ(s.atSensor->log, std::vector<std::string>(3, "trigger-stay:visitor"));
        EXPECT_EQ(s.atBody->log, std::vector<std::string>(3, "trigger-stay:sensor"));
        EXPECT_TRUE(s.bodyBox->IsTouching(*s.sensor));
    } else {
        EXPECT_EQ(s.atSensor->log, std::vector<std::string>{"trigger-exit:visitor"});
        EXPECT_FALSE(s.bodyBox->IsTouching(*s.sensor));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerChange,
    testing::Values(ChangeCase{"growTheVisitor",
                               [](SensorScene& s) {
                                   s.bodyBox->setSize({1.5f, 1.5f});
                               },
                               true},
                    ChangeCase{"shrinkTheSensor",
                               [](SensorScene& s) {
                                   // Half of 1.2 is 0.6, still beyond the visitor's half width of
                                   // 0.5.
                                   s.sensor->setSize({1.2f, 1.2f});
                               },
                               true},
                    ChangeCase{"shiftTheOffset",
                               [](SensorScene& s) {
                                   // The box now spans x -0.1 to 0.9, inside the sensor's -1 to 1.
                                   s.bodyBox->setOffset({0.4f, 0.0f});
                               },
                               true},
                    ChangeCase{"scaleTheSensor",
                               [](SensorScene& s) {
                                   s.sensor->transform().setLocalScale({0.8f, 0.8f, 1.0f});
                               },
                               true},
                    ChangeCase{"collidingLayer", [](SensorScene& s) { s.body->gameObject().setLayer(5); },
                               true},
                    ChangeCase{"offsetAway",
                               [](SensorScene& s) {
                                   // The box now spans x 3.5 to 4.5, well past the sensor's edge
                                   // at 1.
                                   s.bodyBox->setOffset({4.0f, 0.0f});
                               },
                               false},
                    ChangeCase{"shrinkAway",
                               [](SensorScene& s) {
                                   // Shrinking alone would leave the sensor inside the visitor;
                                   // the offset lifts it to y 0.7 to 0.9, above the visitor's top
                                   // at 0.5.
                                   s.sensor->setSize({0.2f, 0.2f});
                                   s.sensor->setOffset({0.0f, 0.8f});
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTrigger, TwoTriggersSenseEachOther) {
    SensorScene s;
    s.bodyBox->setIsTrigger(true);
    s.Enter();
    EXPECT_EQ(s.atSensor->log, std::vector<std::string>{"trigger-enter:visitor"});
}

TEST(PhysicsTrigger, BecomingATriggerWhileTouchingTurnsTheContactIntoATriggerContact) {
    PhysicsScene s;
    auto* ground = s.Ground();
    RigidBody2D* climber = s.Body("climber", {0.0f, 0.5f});
    auto* probe = ground->gameObject().AddComponent<ContactProbe>();
    s.Steps(3);
    EXPECT_EQ(probe->Count("collision-enter:climber"), 1);
    climber->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    // As a trigger the climber is no longer held up by the ground, so without gravity it stays in
    // place for the two steps, one for the enter and one for the stay.
    climber->setGravityScale(0.0f);
    s.Steps(2);
    EXPECT_EQ(probe->Count("trigger-enter:climber"), 1);
    EXPECT_EQ(probe->Count("trigger-stay:climber"), 1);
}

}  // namespace

// Stays that no component of either side would hear are not collected; a receiver that appears later,
// or one that was switched off meanwhile, hears the next stay all the same.
struct QuietSensorScene : PhysicsScene {
    BoxCollider2D* sensor = StaticBox("sensor", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    // Placed on the sensor from the start, so the pair touches without a separate move.
    RigidBody2D* body = Body("visitor", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
};

TEST(PhysicsTrigger, AStayReceiverAddedOrSwitchedOnWhileTouchingHearsTheNextStay) {
    QuietSensorScene s;
    s.Steps(5);  // touching, with nobody listening
    auto* added = s.body->gameObject().AddComponent<ContactProbe>();
    s.Steps(2);
    // The enter was reported before this probe existed and is not repeated for it: two steps give
    // two stays and nothing else.
    EXPECT_EQ(added->log, (std::vector<std::string>{"trigger-stay:sensor", "trigger-stay:sensor"}));

    // A fresh scene, so that the disabled probe is the sole possible receiver and the stays before
    // it is enabled have nobody to hear them.
    QuietSensorScene t;
    auto* off = t.sensor->gameObject().AddComponent<ContactProbe>();
    off->setEnabled(false);
    t.Steps(5);
    EXPECT_TRUE(off->log.empty());
    off->setEnabled(true);
    t.Steps(1);
    EXPECT_EQ(off->log, (std::vector<std::string>{"trigger-stay:visitor"}));
}
