/*
 * Checks that bodies which have fallen asleep still react to what is done to them, and that they
 * stay quiet otherwise. Several tests settle a row of boxes, assert that the ones they use are
 * asleep, change something, run a step and then read probe counts, positions or ray hits. Those
 * asserts matter: on an awake body the same checks could pass without testing the sleeping case.
 * Probe logs keep growing from the moment the scene is built, so stay counts are compared with a
 * count taken just before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact_probe.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace {

using platform::BoxCollider2D;
using platform::CapsuleCollider2D;
using platform::CapsuleDirection2D;
using platform::CircleCollider2D;
using platform::GameObject;
using platform::RigidBody2D;
using platform::RigidbodyType2D;
using platform::Vec2;

// Ground and a row of 1x1 boxes resting on it, two metres apart, each with a probe; settled for two
// seconds, so every box that may sleep is asleep.
struct RestingRow : PhysicsScene {
    // Box i is centred at x = 2i - 8, so the row runs from -8 to 6; box 2 is at -4 and box 3 at
    // -2.
    static constexpr int kBoxes = 8;
    BoxCollider2D* ground = Ground();
    ContactProbe* atGround = ground->gameObject().AddComponent<ContactProbe>();
    std::vector<RigidBody2D*> boxes;
    std::vector<ContactProbe*> probes;

    // Pass an index to keep that one box awake; the default -1 matches no box, so the whole row
    // may sleep.
    explicit RestingRow(int awakeIndex = -1) {
        for (int i = 0; i < kBoxes; ++i) {
            RigidBody2D* b = Body("box" + std::to_string(i), {2.0f * static_cast<float>(i) - 8.0f, 0.5f});
            b->setNeverSleep(i == awakeIndex);
            boxes.push_back(b);
            // Attached before the row settles, so the logs already hold the first contacts when a
            // test starts.
            probes.push_back(b->gameObject().AddComponent<ContactProbe>());
        }
        Seconds(2.0f);
    }
};

TEST(PhysicsSleepingWorld, AnAwakeBodyAmongSleepersGetsStaysAndTheSleepersNone) {
    RestingRow s(3);
    // Precondition for the counts below: just box 3 is awake.
    for (int i = 0; i < RestingRow::kBoxes; ++i)
        ASSERT_EQ(s.boxes[i]->IsSleeping(), i != 3) << i;
    std::vector<int> before;
    for (ContactProbe* p : s.probes)
        before.push_back(p->Count("collision-stay:ground"));
    // The ground touches all the boxes at once, so its probe shows that stays depend on the single
    // contact: five more for box 3, none for box 2.
    const int groundBefore = s.atGround->Count("collision-stay:box3");
    const int groundBeforeAsleep = s.atGround->Count("collision-stay:box2");
    s.Steps(5);
    for (int i = 0; i < RestingRow::kBoxes; ++i)
        EXPECT_EQ(s.probes[i]->Count("collision-stay:ground"), before[i] + (i == 3 ? 5 : 0)) << i;
    EXPECT_EQ(s.atGround->Count("collision-stay:box3"), groundBefore + 5);
    EXPECT_EQ(s.atGround->Count("collision-stay:box2"), groundBeforeAsleep);
}

TEST(PhysicsSleepingWorld, WakingABodyBringsBackItsStaysAndSleepEndsThem) {
    RestingRow s;
    ASSERT_TRUE(s.boxes[5]->IsSleeping());
    const int before = s.probes[5]->Count("collision-stay:ground");
    s.boxes[5]->WakeUp();
    s.Steps(1);
    // A woken box gets its stay in the very next step, and one step is too short for it to fall
    // asleep again.
    EXPECT_EQ(s.probes[5]->Count("collision-stay:ground"), before + 1);
    s.Seconds(2.0f);
    ASSERT_TRUE(s.boxes[5]->IsSleeping());
    const int asleep = s.probes[5]->Count("collision-stay:ground");
    s.Steps(5);
    EXPECT_EQ(s.probes[5]->Count("collision-stay:ground"), asleep);
}

TEST(PhysicsSleepingWorld, TriggerStaysComeEveryStepWhileEverythingSleepsAndATeleportEndsThem) {
    RestingRow s;
    // Covers x = -9 to -7, so it holds box 0 and does not reach box 1, whose left face is at -6.5.
    BoxCollider2D* sensor = s.StaticBox("sensor", {-8.0f, 0.5f}, {2.0f, 2.0f}, true);
    ContactProbe* atSensor = sensor->gameObject().AddComponent<ContactProbe>();
    s.Seconds(2.0f);  // the new sensor woke its neighbour
    ASSERT_EQ(atSensor->Count("trigger-enter:box0"), 1);
    for (RigidBody2D* b : s.boxes)
        ASSERT_TRUE(b->IsSleeping());
    const int stays = atSensor->Count("trigger-stay:box0");
    s.Steps(5);
    // Unlike collision stays, trigger stays go on while the body sleeps, one for each step.
    EXPECT_EQ(atSensor->Count("trigger-stay:box0"), stays + 5);

    // Nothing else changes: only the sleeping body's own transform is set.
    s.boxes[0]->transform().setPosition({-8.0f, 6.0f});
    // A single step must notice the new transform, move the body and report the exit. The
    // tolerance on y leaves room for the start of a fall.
    s.Steps(1);
    EXPECT_NEAR(s.boxes[0]->position().y, 6.0f, 0.05f);
    EXPECT_EQ(atSensor->Count("trigger-exit:box0"), 1);
    EXPECT_FALSE(s.boxes[0]->GetComponent<BoxCollider2D>()->IsTouching(*sensor));
    const int after = atSensor->Count("trigger-stay:box0");
    s.Steps(3);
    EXPECT_EQ(atSensor->Count("trigger-stay:box0"), after);
}

TEST(PhysicsSleepingWorld, ASleepingBodyFollowsAParentThatIsMoved) {
    PhysicsScene s;
    s.Ground();
    GameObject* holder = s.world.CreateObject("holder");
    RigidBody2D* body = s.Body("box", {0.0f, 0.5f});
    body->transform().SetParent(&holder->transform());
    s.Seconds(2.0f);
    ASSERT_TRUE(body->IsSleeping());
    // The holder was at the origin, so the box ends up at its old position plus this move: x = 0 +
    // 10 and y = 0.5 + 3. It hangs in the air there, so it must also be awake.
    holder->transform().setPosition({10.0f, 3.0f});
    s.Steps(1);
    EXPECT_NEAR(body->position().x, 10.0f, 0.01f);
    EXPECT_NEAR(body->position().y, 3.5f, 0.05f);
    EXPECT_FALSE(body->IsSleeping());
}

TEST(PhysicsSleepingWorld, FieldChangesOnASleepingColliderTakeEffectAtTheNextStep) {
    RestingRow s;
    BoxCollider2D* box = s.boxes[2]->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(s.boxes[2]->IsSleeping());
    // A ray along y = 0.5 from between box2 and box3 towards box2 reaches its face at x = -3.5.
    platform::PhysicsWorld& physics = s.physics();
    // The ray starts in the gap between box 2 (right face at -3.5) and box 3 (left face at -2.5)
    // and ends at x = -4.1, so it can meet no box but box 2.
    auto hitX = [&] { return physics.Raycast({-3.1f, 0.5f}, {-1.0f, 0.0f}, 1.0f).point.x; };
    EXPECT_NEAR(hitX(), -3.5f, 1e-4f);
    // The half width grows from 0.5 to 0.8, which moves the right face from -3.5 to -4 + 0.8 =
    // -3.2.
    box->setSize({1.6f, 1.0f});
    s.Steps(1);
    EXPECT_NEAR(hitX(), -3.2f, 1e-4f);

    // Becoming a trigger while resting turns the ground contact into a trigger contact.
    s.boxes[4]->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    s.Steps(1);
    EXPECT_EQ(s.atGround->Count("trigger-enter:box4"), 1);
}

TEST(PhysicsSleepingWorld, ShapeSettersOnSleepingAndStaticCollidersTakeEffectAtTheNextStep) {
    RestingRow s;
    GameObject* disc = s.world.CreateObject("disc");
    disc->transform().setPosition({10.0f, 5.0f});
    auto* circle = disc->AddComponent<CircleCollider2D>();
    GameObject* pill = s.world.CreateObject("pill");
    pill->transform().setPosition({14.0f, 5.0f});
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->setSize({3.0f, 1.0f});  // upright, wider than tall: a circle of radius 1.5
    s.Steps(3);                      // the new objects' transforms are synced; nothing moves from here on
    // With the whole row asleep, no moving body can cause the updates checked below; they must
    // come from the setters.
    for (RigidBody2D* b : s.boxes)
        ASSERT_TRUE(b->IsSleeping());
    platform::PhysicsWorld& physics = s.physics();
    auto hitX = [&] { return physics.Raycast({-3.1f, 0.5f}, {-1.0f, 0.0f}, 1.0f).point.x; };
    // Casts from y = 8 down to y = 4, which takes in the tops of the disc and the pill, both
    // centred at y = 5.
    auto topOf = [&](float x) { return physics.Raycast({x, 8.0f}, {0.0f, -1.0f}, 4.0f).point.y; };
    ASSERT_NEAR(hitX(), -3.5f, 1e-4f);
    ASSERT_NEAR(topOf(10.0f), 5.5f, 1e-4f);
    ASSERT_NEAR(topOf(14.0f), 6.5f, 1e-4f);

    // Shifts the right face of box 2 by 0.3, from -3.5 to -3.2.
    s.boxes[2]->GetComponent<BoxCollider2D>()->setOffset({0.3f, 0.0f});
    circle->setRadius(1.0f);
    // Lying flat, a 3 by 1 capsule has a half height of 0.5, so its top drops from 6.5 to 5.5.
    capsule->setDirection(CapsuleDirection2D::Horizontal);
    s.Steps(1);
    EXPECT_NEAR(hitX(), -3.2f, 1e-4f);
    EXPECT_NEAR(topOf(10.0f), 6.0f, 1e-4f);
    EXPECT_NEAR(topOf(14.0f), 5.5f, 1e-4f);

    // Set twice before a step: the last value holds.
    capsule->setSize({1.0f, 2.0f});
    capsule->setSize({3.0f, 2.0f});
    s.Steps(1);
    // The capsule still lies flat, now 3 by 2, so the half height is 1 and the top is at 5 + 1 =
    // 6.
    EXPECT_NEAR(topOf(14.0f), 6.0f, 1e-4f);
}

TEST(PhysicsSleepingWorld, BodySettersOnASleepingBodyTakeEffectAtTheNextStep) {
    RestingRow s;
    RigidBody2D* heavy = s.boxes[1];
    RigidBody2D* restless = s.boxes[6];
    ASSERT_TRUE(heavy->IsSleeping());
    ASSERT_TRUE(restless->IsSleeping());
    heavy->setMass(10.0f);
    restless->setNeverSleep(true);
    s.Steps(1);
    // The new mass must be taken over without waking the body.
    EXPECT_TRUE(heavy->IsSleeping());
    heavy->AddForce({0.0f, 5.0f}, platform::ForceMode2D::Impulse);
    // An impulse of 5 on a mass of 10 gives 0.5, which shows the new mass in use. It is read
    // before another step can change the velocity.
    EXPECT_NEAR(heavy->velocity().y, 0.5f, 1e-4f);
    s.Seconds(2.0f);
    EXPECT_FALSE(restless->IsSleeping());
    // An untouched neighbour serves as control: the two seconds were long enough for a box to be
    // asleep.
    EXPECT_TRUE(s.boxes[5]->IsSleeping());
}

TEST(PhysicsSleepingWorld, AMarkedColliderSwitchedOffOrDestroyedBeforeTheStepIsDropped) {
    RestingRow s;
    auto* switched = s.boxes[2]->GetComponent<BoxCollider2D>();
    // Resized and then switched off with no step between, so the step meets a change for a
    // collider that is no longer active.
    switched->setSize({1.6f, 1.0f});
    switched->setEnabled(false);
    s.boxes[4]->GetComponent<BoxCollider2D>()->setSize({1.2f, 1.0f});
    s.boxes[4]->setMass(2.0f);
    // Both the collider and the body of box 4 have changes outstanding here, and the steps that
    // follow must not apply them to the destroyed objects.
    s.world.Destroy(&s.boxes[4]->gameObject());
    s.Steps(2);
    EXPECT_EQ(s.physics().Raycast({-3.1f, 0.5f}, {-1.0f, 0.0f}, 1.0f).collider.get(), nullptr);
    // Built again from its fields when switched back on.
    switched->setEnabled(true);
    s.Steps(1);
    // -3.2 is the face of the 1.6 wide box, so the size set before switching off was kept.
    EXPECT_NEAR(s.physics().Raycast({-3.1f, 0.5f}, {-1.0f, 0.0f}, 1.0f).point.x, -3.2f, 1e-4f);
}

TEST(PhysicsSleepingWorld, FieldsWrittenWhileABodyIsSwitchedOffApplyWhenItIsSwitchedOn) {
    RestingRow s;
    RigidBody2D* body = s.boxes[3];
    body->setEnabled(false);
    s.Steps(1);
    // Goes past the setter, so the value has to be picked up when the body is enabled again.
    body->neverSleep = true;  // as data loading writes it
    body->setEnabled(true);
    s.Seconds(2.0f);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_TRUE(s.boxes[2]->IsSleeping());
}

TEST(PhysicsSleepingWorld, AStaticBodyUnderAFallingBodyFollowsIt) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* carrier = s.Body("carrier", {0.0f, 5.0f});
    GameObject* rider = s.world.CreateObject("rider");
    rider->transform().SetParent(&carrier->transform(), false);
    // Set after parenting, so it is relative to the carrier: the rider stays 3 to its right at the
    // same height.
    rider->transform().setLocalPosition({3.0f, 0.0f, 0.0f});
    auto* riderBody = rider->AddComponent<RigidBody2D>();
    // A static body does not fall by itself, so the drop checked below can come from the parent
    // alone.
    riderBody->setBodyType(RigidbodyType2D::Static);
    rider->AddComponent<BoxCollider2D>();
    s.Steps(10);
    // Makes sure the carrier really fell; without movement the comparison below would prove
    // nothing.
    ASSERT_LT(carrier->position().y, 4.9f);
    // The rider's body is placed from its transform before each step, so it is a step behind until the
    // next sync.
    s.physics().SyncTransforms();
    EXPECT_NEAR(riderBody->position().x, carrier->position().x + 3.0f, 1e-4f);
    EXPECT_NEAR(riderBody->position().y, carrier->position().y, 1e-4f);
}

}  // namespace
