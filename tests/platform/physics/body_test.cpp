/*
 * Pins down how a RigidBody2D moves and how it stays in step with its object's transform, its
 * colliders and its mass. Each test builds its own PhysicsScene, places bodies, lets time run with
 * Steps or Seconds, and compares positions and velocities. Changes made through a transform are
 * checked after the next step, since that is when the simulation has taken them over. Raycasts
 * serve as a second witness that the collider has moved along with the body.
 */
#include <gtest/gtest.h>

#include "contact_probe.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace {

using platform::ForceMode2D;
using platform::RigidBody2D;
using platform::Vec2;

TEST(PhysicsBody, AFallingBoxComesToRestOnTheGroundWithZeroVerticalVelocity) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* body = s.Body("box", {0.0f, 3.0f});
    s.Seconds(0.3f);
    EXPECT_LT(body->velocity().y, -1.0f) << "falls first";
    s.Seconds(2.7f);
    // Resting on the ground puts the box's centre half its height above the surface; the tolerance
    // leaves room for the solver's small gap or overlap.
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f);
    // Compared exactly, unlike the position: a tiny leftover speed would fail here, and game code
    // that asks whether a body is falling could be misled by it.
    EXPECT_EQ(body->velocity().y, 0.0f);
    EXPECT_NEAR(body->transform().position().x, 0.0f, 1e-4f);
}

TEST(PhysicsBody, AWalkingBodyOnTheGroundReadsExactlyZeroVerticalVelocity) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* body = s.Body("walker", {0.0f, 0.5f});
    body->setFreezeRotation(true);
    int zeroFrames = 0;
    for (int i = 0; i < 60; ++i) {
        // The vertical speed is read and written back unchanged, so any small error in it would be
        // fed into the next frame.
        body->setVelocity({2.0f, body->velocity().y});  // what a character controller does every frame
        s.world.Step(1.0f / 60.0f);
        zeroFrames += body->velocity().y == 0.0f;
    }
    // 2 units a second for one second would be 2 units, so 1.5 leaves room for friction and for
    // the start.
    EXPECT_GT(body->transform().position().x, 1.5f);
    // Every one of the 60 frames has to read zero, because a single flicker would make a walking
    // character look airborne.
    EXPECT_EQ(zeroFrames, 60);
}

TEST(PhysicsBody, TheTransformOfADynamicBodyFollowsTheSimulation) {
    PhysicsScene s;
    RigidBody2D* body = s.Body("box", {1.0f, 10.0f});
    s.Steps(10);
    EXPECT_LT(body->transform().position().y, 10.0f);
    EXPECT_EQ(body->transform().position().y, body->position().y);
}

TEST(PhysicsBody, SettingThePositionTeleportsTheBody) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* body = s.Body("box", {0.0f, 0.5f});
    s.Seconds(1.0f);
    // The body has come to rest by now. Writing to the transform must move the simulated body and
    // also wake it, or it would hang at the new height.
    body->transform().setPosition({5.0f, 3.0f, 0.0f});
    s.Steps(1);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-4f);
    // Looser than the check on x, because gravity already acts during this one step.
    EXPECT_NEAR(body->position().y, 3.0f, 0.01f);
    s.Seconds(3.0f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f) << "woke up and fell again";
}

TEST(PhysicsBody, KinematicAndStaticBodiesFollowTheirTransform) {
    for (auto type : {platform::RigidbodyType2D::Kinematic, platform::RigidbodyType2D::Static}) {
        PhysicsScene s;
        RigidBody2D* body = s.Body("mover", {0.0f, 0.0f});
        body->setBodyType(type);
        s.Steps(5);
        EXPECT_EQ(body->position(), (Vec2{0.0f, 0.0f})) << "no gravity";
        body->transform().setPosition({3.0f, 4.0f, 0.0f});
        s.Steps(1);
        EXPECT_EQ(body->position(), (Vec2{3.0f, 4.0f}));
        // The ray goes straight down at x = 3, so it can hit only if the collider has moved along
        // with the position.
        EXPECT_TRUE(s.physics().Raycast({3.0f, 10.0f}, {0.0f, -1.0f}, 20.0f));
    }
}

TEST(PhysicsBody, AMovedStaticColliderIsFoundAtItsNewPlace) {
    PhysicsScene s;
    auto* wall = s.StaticBox("wall", {0.0f, 0.0f}, {1.0f, 1.0f});
    wall->transform().setPosition({10.0f, 0.0f, 0.0f});
    s.Steps(1);
    // The old place must be empty, so the wall was moved and not left behind as a second shape.
    EXPECT_FALSE(s.physics().Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f));
    const auto hit = s.physics().Raycast({10.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    // The ray starts at y = 5 and the wall's top is at 0.5, half its height above the centre,
    // which makes 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

// An impulse changes the velocity by push / mass at once; a force does so by push * step time /
// mass in each step.
struct PushCase {
    const char* name;
    ForceMode2D mode;
    float mass;
    Vec2 push;
    Vec2 velocityAfterOneStep;
};

class PhysicsBodyPush : public testing::TestWithParam<PushCase> {};

TEST_P(PhysicsBodyPush, ForcesAndImpulsesChangeTheVelocityByPushOverMass) {
    const PushCase& c = GetParam();
    PhysicsScene s;
    // The 0 at the end keeps gravity out, so the whole change in velocity comes from the push.
    RigidBody2D* body = s.Body("puck", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    body->setMass(c.mass);
    s.Steps(1);  // the new mass applies before this step
    body->AddForce(c.push, c.mode);
    s.Steps(1);
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, c.velocityAfterOneStep.y, 1e-4f);
}

// The heavy impulse is (2, 1) / 4 = (0.5, 0.25), and the heavy force is 10 * 0.02 / 2 = 0.1. The
// lambda uses `name` as part of the test's name, where GoogleTest allows no spaces, so the names
// are written as single words.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsBodyPush,
    testing::Values(PushCase{"impulse", ForceMode2D::Impulse, 1.0f, {2.0f, 0.0f}, {2.0f, 0.0f}},
                    PushCase{"heavyImpulse", ForceMode2D::Impulse, 4.0f, {2.0f, 1.0f}, {0.5f, 0.25f}},
                    // 10 N for one 0.02 s step on 1 kg: 0.2 m/s
                    PushCase{"force", ForceMode2D::Force, 1.0f, {10.0f, 0.0f}, {0.2f, 0.0f}},
                    PushCase{"heavyForce", ForceMode2D::Force, 2.0f, {0.0f, 10.0f}, {0.0f, 0.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBody, AnImpulseActsAtOnceOnTheVelocity) {
    PhysicsScene s;
    RigidBody2D* body = s.Body("bullet", {0.0f, 0.0f}, {0.1f, 0.1f}, 0.0f);
    body->setMass(0.5f);
    s.Steps(1);
    body->AddForce({3.0f, 0.0f}, ForceMode2D::Impulse);
    // Read without a step in between: 3 / 0.5 = 6 has to be visible at once to code that launches
    // a bullet and then looks at its speed.
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-4f);
}

TEST(PhysicsBody, TorqueSpinsAndFreezeRotationHoldsTheAngle) {
    for (bool frozen : {false, true}) {
        PhysicsScene s;
        RigidBody2D* body = s.Body("wheel", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
        body->setFreezeRotation(frozen);
        s.Steps(1);
        body->AddTorque(5.0f, ForceMode2D::Impulse);
        s.Steps(10);
        // A frozen body must keep its angle at exactly 0 under the same spin impulse that visibly
        // turns the free one.
        if (frozen) {
            EXPECT_EQ(body->transform().rotation(), 0.0f);
        } else {
            EXPECT_GT(body->angularVelocity(), 0.0f);
            EXPECT_GT(body->transform().rotation(), 1.0f);
        }
    }
}

TEST(PhysicsBody, AReactivatedPooledObjectStartsAtRest) {
    PhysicsScene s;
    RigidBody2D* body = s.Body("bullet", {0.0f, 0.0f}, {0.2f, 0.2f}, 0.0f);
    body->setVelocity({8.0f, 1.0f});
    s.Steps(2);
    body->gameObject().SetActive(false);
    body->setVelocity({3.0f, 3.0f});  // a pool may write to a parked body
    body->gameObject().SetActive(true);
    // Read before any step: switching the object on clears both the speed from its last use and
    // the one written while it was inactive.
    EXPECT_EQ(body->velocity(), (Vec2{0.0f, 0.0f}));
    body->transform().setPosition({0.0f, 0.0f, 0.0f});
    s.Steps(3);
    // With any speed left over, three steps would carry the bullet away from the origin, so the
    // exact comparison shows that it really starts at rest.
    EXPECT_EQ(body->transform().position(), (platform::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST(PhysicsBody, GravityScaleAndBodyTypeChangesApplyFromTheNextStep) {
    PhysicsScene s;
    RigidBody2D* body = s.Body("climber", {0.0f, 10.0f});
    body->setGravityScale(0.0f);
    s.Steps(20);
    // An exact match is possible because without gravity nothing changes the height at all.
    EXPECT_EQ(body->transform().position().y, 10.0f);
    body->setGravityScale(1.0f);
    s.Steps(5);
    EXPECT_LT(body->velocity().y, -0.5f);
    body->setIsKinematic(true);
    // Set after the switch to kinematic, so the falling speed from before is replaced. A kinematic
    // body keeps the speed it is given, and 10 steps later it still reads 1.
    body->setVelocity({0.0f, 1.0f});
    s.Steps(10);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-5f) << "no gravity on a kinematic body";
}

TEST(PhysicsBody, AColliderAddedBeforeItsBodyMovesWithTheBody) {
    PhysicsScene s;
    platform::GameObject* o = s.world.CreateObject("late");
    o->transform().setPosition({0.0f, 5.0f});
    // The collider exists before there is a body to belong to, so adding the body has to take it
    // over. Otherwise the object would fall and leave its shape behind.
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    auto* body = o->AddComponent<RigidBody2D>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    s.Steps(10);
    EXPECT_LT(o->transform().position().y, 5.0f);
    const auto hit = s.physics().Raycast({0.0f, 10.0f}, {0.0f, -1.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), box);
}

TEST(PhysicsBody, ChildCollidersBelongToTheBodyAbove) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* body = s.Body("zombie", {0.0f, 3.0f});
    platform::GameObject* head = s.world.CreateObject("head", &body->transform());
    // The head sits 1 above the body's centre. The body comes to rest at 0.5, so the head ends at
    // 1.5.
    head->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    auto* circle = head->AddComponent<platform::CircleCollider2D>();
    circle->setRadius(0.3f);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    s.Seconds(3.0f);
    EXPECT_NEAR(head->transform().position().y, 1.5f, 0.03f) << "carried down with the body";
    // The transform could follow its parent while the physics shape stays behind, so the shape's
    // own bounds are checked too.
    EXPECT_NEAR(circle->bounds().center.y, 1.5f, 0.03f);
}

TEST(PhysicsBody, TheSameInputGivesTheSameRun) {
    // Each call builds a scene from nothing, so the two runs share no state.
    auto run = [] {
        PhysicsScene s;
        s.Ground();
        std::vector<RigidBody2D*> bodies;
        // Twelve boxes start 1.1 apart in height and take turns at x = 0, 0.3, 0.6 and 0.9, so
        // they fall onto each other and the result depends on many contacts.
        for (int i = 0; i < 12; ++i)
            bodies.push_back(s.Body("b" + std::to_string(i),
                                    {0.3f * static_cast<float>(i % 4), 1.0f + 1.1f * static_cast<float>(i)}));
        auto* probe = bodies[0]->gameObject().AddComponent<ContactProbe>();
        s.Seconds(2.0f);
        std::vector<float> out;
        for (auto* b : bodies) {
            out.push_back(b->transform().position().x);
            out.push_back(b->transform().position().y);
            out.push_back(b->transform().rotation());
        }
        return std::make_pair(out, probe->log);
    };
    // Floats and contact log are compared without tolerance, since a small difference would grow
    // with each further contact. Anything that lets chance order the work, such as sorting by
    // address, could break this.
    EXPECT_EQ(run(), run());
}

}  // namespace
