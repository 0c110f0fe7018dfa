#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <box2d/b2_world.h>

#include "contact_probe.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace {

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::GameObject;
using platform::RigidBody2D;
using platform::RigidbodyType2D;
using platform::Vec2;

// A weightless walker moving right at 2 m/s with a child sense: a 1 m trigger circle on a body of the
// given type (or on no body of its own), 1 m above the walker's origin.
struct WalkerScene : PhysicsScene {
    RigidBody2D* walker = Body("walker", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    GameObject* sense = world.CreateObject("sense");
    RigidBody2D* senseBody = nullptr;
    CircleCollider2D* senseCircle = nullptr;

    explicit WalkerScene(const RigidbodyType2D* senseType) {
        sense->transform().SetParent(&walker->transform(), false);
        sense->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        if (senseType) {
            senseBody = sense->AddComponent<RigidBody2D>();
            senseBody->setBodyType(*senseType);
        }
        senseCircle = sense->AddComponent<CircleCollider2D>();
        senseCircle->setRadius(1.0f);
        senseCircle->setIsTrigger(true);
        walker->setVelocity({2.0f, 0.0f});
    }
};

struct SenseCase {
    const char* name;
    bool ownBody;
    RigidbodyType2D type;
};

class PhysicsChildSense : public testing::TestWithParam<SenseCase> {};

TEST_P(PhysicsChildSense, TheSenseMovesWithTheWalkerAndMeetsWhatItReaches) {
    const SenseCase& c = GetParam();
    WalkerScene s(c.ownBody ? &c.type : nullptr);
    // A small body 6 m ahead, level with the sense and clear of the walker's own box; awake, as a body
    // must be to notice a trigger moving into it.
    RigidBody2D* visitor = s.Body("visitor", {6.0f, 1.0f}, {0.2f, 0.2f}, 0.0f);
    visitor->setNeverSleep(true);
    ContactProbe* atSense = s.sense->AddComponent<ContactProbe>();
    s.Seconds(1.0f);  // the walker is 2 m on, the sense's circle reaches x = 3
    const float walkerX = s.walker->transform().position().x;
    EXPECT_NEAR(walkerX, 2.0f, 0.05f);
    EXPECT_NEAR(s.sense->transform().position().x, walkerX, 1e-4f) << "the sense stays on its walker";
    EXPECT_NEAR(s.sense->transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(atSense->Count("trigger-enter:visitor"), 0);
    s.Seconds(2.0f);  // 6 m on: the circle has passed over the visitor at x = 6
    EXPECT_NEAR(s.sense->transform().position().x, s.walker->transform().position().x, 1e-4f);
    EXPECT_EQ(atSense->Count("trigger-enter:visitor"), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PhysicsChildSense,
                         testing::Values(SenseCase{"Kinematic", true, RigidbodyType2D::Kinematic},
                                         SenseCase{"Static", true, RigidbodyType2D::Static},
                                         SenseCase{"OnTheWalkersBody", false, RigidbodyType2D::Dynamic}),
                         [](const testing::TestParamInfo<SenseCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A sense with no body of its own is one more shape of the walker's body.
struct CompoundScene : WalkerScene {
    ContactProbe* atWalker = walker->gameObject().AddComponent<ContactProbe>();
    ContactProbe* atSense = sense->AddComponent<ContactProbe>();
    RigidBody2D* visitor = Body("visitor", {0.5f, 1.0f}, {0.2f, 0.2f}, 0.0f);
    ContactProbe* atVisitor = visitor->gameObject().AddComponent<ContactProbe>();

    CompoundScene() : WalkerScene(nullptr) {
        walker->setVelocity({0.0f, 0.0f});
        visitor->setNeverSleep(true);
    }
};

TEST(PhysicsCompoundSense, JoinsTheBodyAboveWithoutABox2DBodyOfItsOwn) {
    CompoundScene s;
    s.Steps(1);
    EXPECT_EQ(s.senseCircle->attachedRigidbody(), s.walker);
    EXPECT_FALSE(s.senseCircle->HasOwnStaticBody());
    EXPECT_EQ(s.physics().box2d().GetBodyCount(), 2) << "the walker's and the visitor's, none for the sense";
    EXPECT_TRUE(s.senseCircle->IsTouching(*s.visitor->GetComponent<BoxCollider2D>()));
}

struct HooksCase {
    const char* name;
    bool bodyHooks;
};

class PhysicsCompoundHooks : public testing::TestWithParam<HooksCase> {};

TEST_P(PhysicsCompoundHooks, TheBodysObjectHearsTheSenseOnlyWhenTheSenseLetsIt) {
    CompoundScene s;
    s.senseCircle->bodyHooks = GetParam().bodyHooks;
    s.Steps(2);
    s.visitor->transform().setPosition({5.0f, 1.0f, 0.0f});
    s.Steps(1);
    const std::vector<std::string> heard{"trigger-enter:visitor", "trigger-stay:visitor",
                                         "trigger-exit:visitor"};
    EXPECT_EQ(s.atSense->log, heard);
    EXPECT_EQ(s.atWalker->log, GetParam().bodyHooks ? heard : std::vector<std::string>{});
    // The other side always hears the sense's own object.
    EXPECT_EQ(s.atVisitor->log,
              (std::vector<std::string>{"trigger-enter:sense", "trigger-stay:sense", "trigger-exit:sense"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsCompoundHooks,
                         testing::Values(HooksCase{"toBoth", true}, HooksCase{"toItsOwnObjectOnly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walker's pose after the same push and spin, with the sense (trigger or solid) or without it.
struct Pose {
    Vec2 position;
    float rotation;
};
Pose PushAndSpin(float mass, const char* sense) {
    PhysicsScene s;
    RigidBody2D* walker = s.Body("walker", {0.0f, 0.0f}, {1.0f, 0.5f}, 0.0f);
    walker->setMass(mass);  // 0: the mass of the shapes, 1 kg per square metre
    if (sense) {
        GameObject* child = s.world.CreateObject("sense");
        child->transform().SetParent(&walker->transform(), false);
        child->transform().setLocalPosition({2.0f, 1.0f, 0.0f});  // well off the walker's centre
        auto* circle = child->AddComponent<CircleCollider2D>();
        circle->setRadius(1.5f);
        circle->setIsTrigger(std::string(sense) == "trigger");
    }
    s.Steps(1);
    walker->AddForce({1.0f, 0.5f}, platform::ForceMode2D::Impulse);
    walker->AddTorque(0.3f, platform::ForceMode2D::Impulse);
    s.Steps(10);
    return {walker->position(), walker->rotation()};
}

class PhysicsCompoundMass : public testing::TestWithParam<float> {};

TEST_P(PhysicsCompoundMass, ATriggerOnTheBodyLeavesItsMassCentreAndMotionAsTheyWere) {
    const float mass = GetParam();
    const Pose bare = PushAndSpin(mass, nullptr);
    const Pose withTrigger = PushAndSpin(mass, "trigger");
    EXPECT_FLOAT_EQ(withTrigger.position.x, bare.position.x);
    EXPECT_FLOAT_EQ(withTrigger.position.y, bare.position.y);
    EXPECT_FLOAT_EQ(withTrigger.rotation, bare.rotation);
    // The same shape made solid weighs: the test sees a change of mass or centre.
    const Pose withSolid = PushAndSpin(mass, "solid");
    EXPECT_GT(std::fabs(withSolid.rotation - bare.rotation), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsCompoundMass, testing::Values(0.0f, 3.0f), [](const auto& info) {
    return info.param == 0.0f ? "massOfTheShapes" : "authoredMass";
});

TEST(PhysicsCompoundMass, ABodyOfTriggersOnlyKeepsTheirMass) {
    PhysicsScene s;
    RigidBody2D* body = s.Body("cloud", {0.0f, 0.0f}, {2.0f, 1.0f}, 0.0f);
    body->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    body->setMass(0.0f);
    s.Steps(1);
    body->AddForce({4.0f, 0.0f}, platform::ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f) << "2 square metres at 1 kg each";
}

TEST(PhysicsCompoundLayers, TheSenseMeetsWhatItsOwnObjectsLayerMeets) {
    CompoundScene s;
    const platform::LayerNames& names = s.world.layers();
    // The walker and the first visitor on Default; the sense on Enemy, which the soldier's bullets meet
    // and the soldier does not.
    s.sense->setLayer(names.Find("Enemy"));
    s.visitor->gameObject().setLayer(names.Find("Player"));
    RigidBody2D* bullet = s.Body("bullet", {-0.5f, 1.0f}, {0.2f, 0.2f}, 0.0f, names.Find("PlayerBullet"));
    bullet->setNeverSleep(true);
    s.Steps(2);
    EXPECT_EQ(s.atSense->Count("trigger-enter:bullet"), 1);
    EXPECT_EQ(s.atSense->Count("trigger-enter:visitor"), 0);
    EXPECT_FALSE(s.senseCircle->IsTouching(*s.visitor->GetComponent<BoxCollider2D>()));
}

struct SwitchCase {
    const char* name;
    std::function<void(CompoundScene&, bool on)> set;
};

class PhysicsCompoundSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(PhysicsCompoundSwitch, SwitchingTheSenseOffLeavesAndOnEntersAgainWithTheMassUnchanged) {
    CompoundScene s;
    s.walker->setMass(0.0f);
    s.Steps(2);
    GetParam().set(s, false);
    s.Steps(2);
    EXPECT_EQ(s.atVisitor->Count("trigger-exit:sense"), 1);
    EXPECT_FALSE(s.senseCircle->simulated());
    s.walker->AddForce({1.0f, 0.0f}, platform::ForceMode2D::Impulse);
    EXPECT_NEAR(s.walker->velocity().x, 1.0f, 1e-4f) << "1 square metre at 1 kg";
    GetParam().set(s, true);
    s.Steps(1);
    EXPECT_EQ(s.atVisitor->Count("trigger-enter:sense"), 2);
    EXPECT_EQ(s.senseCircle->attachedRigidbody(), s.walker);
    s.walker->AddForce({1.0f, 0.0f}, platform::ForceMode2D::Impulse);
    EXPECT_NEAR(s.walker->velocity().x, 2.0f, 1e-4f) << "the trigger is back and still weighs nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCompoundSwitch,
    testing::Values(SwitchCase{"collider", [](CompoundScene& s, bool on) { s.senseCircle->setEnabled(on); }},
                    SwitchCase{"object", [](CompoundScene& s, bool on) { s.sense->SetActive(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsCompoundSense, DestroyingTheSenseLeavesTheBodyAsItWas) {
    CompoundScene s;
    s.walker->setMass(0.0f);
    s.Steps(2);
    s.world.Destroy(s.sense);
    s.Steps(1);
    // A destroyed collider is no one to name in a hook: the visitor just hears nothing more of it.
    const std::size_t heard = s.atVisitor->log.size();
    s.Steps(2);
    EXPECT_EQ(s.atVisitor->log.size(), heard);
    EXPECT_FALSE(s.visitor->GetComponent<BoxCollider2D>()->IsTouchingLayers());
    EXPECT_TRUE(s.walker->GetComponent<BoxCollider2D>()->simulated());
    s.walker->setVelocity({2.0f, 0.0f});
    s.Steps(5);
    EXPECT_NEAR(s.walker->transform().position().x, 0.2f, 1e-3f);
    s.walker->AddForce({1.0f, 0.0f}, platform::ForceMode2D::Impulse);
    EXPECT_NEAR(s.walker->velocity().x, 3.0f, 1e-4f);
}

}  // namespace
