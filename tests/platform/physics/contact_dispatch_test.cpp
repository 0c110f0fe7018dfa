/*
 * Runs small scenes of boxes over a ground or inside a trigger zone and checks which contact hooks
 * arrive, what they carry, and what happens when a hook changes the world. The first tests only
 * listen: data of an enter, stays until sleep, and hooks from a child collider. The later ones act
 * inside a hook, destroying, disabling or resizing colliders whose own events may still be waiting
 * in the same step. They rely on several contacts beginning together, so start positions are
 * chosen to make falls or moves coincide.
 */
#include <gtest/gtest.h>

#include "contact_probe.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace {

using platform::BoxCollider2D;
using platform::Collider;
using platform::RigidBody2D;
using platform::Vec2;

// The box's bottom starts at 2 - 0.5 = 1.5 m, so it lands after about 0.55 s and has nearly a
// second left to settle. Exactly one enter is expected, so a bounce that parted the two and met
// again would fail here.
TEST(PhysicsCollision, EnterCarriesTheOtherSideContactPointsNormalAndImpactVelocity) {
    PhysicsScene s;
    auto* ground = s.Ground();
    RigidBody2D* box = s.Body("box", {0.0f, 2.0f});
    auto* atBox = box->gameObject().AddComponent<ContactProbe>();
    auto* atGround = ground->gameObject().AddComponent<ContactProbe>();
    s.Seconds(1.5f);
    ASSERT_EQ(atBox->collisions.size(), 1u);
    const platform::Collision& c = atBox->collisions[0];
    EXPECT_EQ(c.collider, ground);
    EXPECT_EQ(c.gameObject, &ground->gameObject());
    EXPECT_EQ(c.transform, &ground->transform());
    EXPECT_EQ(c.rigidbody, nullptr);
    // The collision is told from the listener's side: collider is the other party, ownCollider the
    // box's own. The ground has no rigid body, hence the null rigidbody above.
    EXPECT_EQ(c.ownCollider, box->GetComponent<BoxCollider2D>());
    ASSERT_EQ(c.contactCount, 2) << "a box flat on the ground touches at two corners";
    for (int i = 0; i < c.contactCount; ++i) {
        EXPECT_NEAR(c.contacts[static_cast<std::size_t>(i)].point.y, 0.0f, 0.02f);
        EXPECT_NEAR(c.contacts[static_cast<std::size_t>(i)].normal.y, 1.0f, 1e-4f) << "towards the box";
    }
    // Fallen 1.5 m: about 5.4 m/s downwards; the ground is still, so it comes up at the box.
    EXPECT_NEAR(c.relativeVelocity.y, 5.4f, 0.3f);

    // The same contact seen from the ground: the parties swap places, and both the normal and the
    // relative velocity change sign.
    ASSERT_EQ(atGround->collisions.size(), 1u);
    EXPECT_EQ(atGround->collisions[0].collider, box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(atGround->collisions[0].rigidbody, box);
    EXPECT_NEAR(atGround->collisions[0].normal().y, -1.0f, 1e-4f);
    EXPECT_NEAR(atGround->collisions[0].relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
}

// The box starts with its bottom exactly at y = 0, so it touches in the first step. Five steps
// then give one enter and four stays, as the step that enters sends no stay.
TEST(PhysicsCollision, StaysComeWhileAwakeAndStopWhenTheBodySleepsTouchingStays) {
    PhysicsScene s;
    auto* ground = s.Ground();
    RigidBody2D* box = s.Body("box", {0.0f, 0.5f});
    auto* probe = box->gameObject().AddComponent<ContactProbe>();
    s.Steps(5);
    EXPECT_EQ(probe->Count("collision-enter:ground"), 1);
    EXPECT_EQ(probe->Count("collision-stay:ground"), 4);
    s.Seconds(2.0f);
    // If the box were still awake, the equal stay counts below would mean nothing, so the test
    // stops here in that case.
    ASSERT_TRUE(box->IsSleeping());
    const int stays = probe->Count("collision-stay:ground");
    s.Steps(10);
    EXPECT_EQ(probe->Count("collision-stay:ground"), stays);
    // Touching is a state and not an event, so it outlasts the sleep. The ground was made on layer
    // 0, so only the mask with bit 0 finds it.
    auto* boxCollider = box->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(boxCollider->IsTouching(*ground));
    EXPECT_TRUE(boxCollider->IsTouchingLayers(1u << 0));
    EXPECT_FALSE(boxCollider->IsTouchingLayers(1u << 5));
}

// The only live shape is a circle on a child without a body of its own, so it belongs to the body
// above it. One landing must be heard once by the body's object and once by the child's.
TEST(PhysicsCollision, HooksReachTheBodysObjectFromAChildCollider) {
    PhysicsScene s;
    s.Ground();
    RigidBody2D* body = s.Body("zombie", {0.0f, 2.0f});
    // Without this the body's own box would land too, and the hook on the body would prove nothing
    // about the child.
    body->GetComponent<BoxCollider2D>()->setEnabled(false);
    platform::GameObject* feet = s.world.CreateObject("feet", &body->transform());
    feet->AddComponent<platform::CircleCollider2D>()->setRadius(0.5f);
    auto* atBody = body->gameObject().AddComponent<ContactProbe>();
    auto* atFeet = feet->AddComponent<ContactProbe>();
    s.Seconds(1.5f);
    EXPECT_EQ(atBody->Count("collision-enter:ground"), 1);
    EXPECT_EQ(atFeet->Count("collision-enter:ground"), 1);
}

// Both boxes fall the same 0.5 m and land in the same step, so b's landing is still undelivered
// when the ground's hook for a destroys them both. What was waiting for either object must then be
// dropped, for the ground as well as for the boxes.
TEST(PhysicsDispatch, AHookMayDestroyTheOtherObject) {
    PhysicsScene s;
    auto* ground = s.Ground();
    RigidBody2D* a = s.Body("a", {0.0f, 1.0f});
    RigidBody2D* b = s.Body("b", {3.0f, 1.0f});
    // Logs that outlive the destroyed objects.
    std::vector<std::string> atA;
    std::vector<std::string> atB;
    a->gameObject().AddComponent<ContactProbe>()->onContact = [&](const std::string& kind, Collider&) {
        atA.push_back(kind);
    };
    b->gameObject().AddComponent<ContactProbe>()->onContact = [&](const std::string& kind, Collider&) {
        atB.push_back(kind);
    };
    auto* atGround = ground->gameObject().AddComponent<ContactProbe>();
    // The ground sees a, then b; on a's landing it blows everything up, b included.
    atGround->onContact = [&](const std::string& kind, Collider& other) {
        // Acts on enters alone. The a and b objects are told apart by address.
        if (kind != "collision-enter") return;
        s.world.Destroy(&other.gameObject());
        if (&other.gameObject() == &a->gameObject()) s.world.Destroy(&b->gameObject());
    };
    s.Seconds(1.0f);
    EXPECT_EQ(atGround->log, std::vector<std::string>{"collision-enter:a"});
    EXPECT_TRUE(atA.empty()) << "its event was dropped once its object was destroyed";
    EXPECT_TRUE(atB.empty());
    // The ground has no rigid body and so does not count; zero means a and b are both gone.
    EXPECT_EQ(s.physics().bodyCount(), 0u);
    // Nothing is checked after this: the world just has to keep stepping once the bodies are gone.
    s.Seconds(1.0f);
}

// The zone covers -2 to 2 on both axes and the two boxes start clear of it at x = -5 and 5. Moved
// inside before the same step, both begin to touch it together. The hook for the first then takes
// the second out of play in one of three ways, and the second's enter must reach neither side.
TEST(PhysicsDispatch, LaterEventsOfAColliderSwitchedOffByAnEarlierHookAreDropped) {
    for (const char* how : {"disable", "deactivate", "destroy"}) {
        PhysicsScene s;
        auto* zone = s.StaticBox("zone", {0.0f, 0.0f}, {4.0f, 4.0f}, true);
        RigidBody2D* first = s.Body("first", {-5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
        RigidBody2D* second = s.Body("second", {5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
        auto* atZone = zone->gameObject().AddComponent<ContactProbe>();
        std::vector<std::string> atSecond;  // outlives the object
        second->gameObject().AddComponent<ContactProbe>()->onContact =
            [&](const std::string& kind, Collider&) { atSecond.push_back(kind); };
        atZone->onContact = [&](const std::string& kind, Collider& other) {
            // Reacts to the first box's enter only, so the switch happens once, while the second
            // box's enter is still to come.
            if (kind != "trigger-enter" || &other.gameObject() != &first->gameObject()) return;
            const std::string h = how;
            if (h == "disable") second->GetComponent<BoxCollider2D>()->setEnabled(false);
            if (h == "deactivate") second->gameObject().SetActive(false);
            if (h == "destroy") s.world.Destroy(&second->gameObject());
        };
        // At x = -1 and 1 the boxes lie fully in the zone with a 1 m gap between them, so the zone
        // is the only thing they touch.
        first->transform().setPosition({-1.0f, 0.0f, 0.0f});
        second->transform().setPosition({1.0f, 0.0f, 0.0f});
        // The steps after the first would show a late enter, or an exit for a contact that was
        // never announced.
        s.Steps(3);
        EXPECT_EQ(atZone->Count("trigger-enter:first"), 1) << how;
        EXPECT_EQ(atZone->Count("trigger-enter:second"), 0) << how;
        EXPECT_EQ(atZone->Count("trigger-exit:second"), 0) << how << ": no exit without an enter";
        EXPECT_TRUE(atSecond.empty()) << how;
    }
}

// Changes size, layer, forces and existence of colliders, and runs queries, all from inside one
// enter hook. Six 1 m crates stand 1.2 m apart, leaving 0.2 m gaps. The 0.3 m grenade drops over
// the gap between the crates at 2.4 and 3.6, so it comes down on both.
TEST(PhysicsDispatch, HooksMayResizeSwitchLayersAndRunBlastsMidDispatch) {
    PhysicsScene s;
    s.Ground();
    std::vector<RigidBody2D*> crates;
    for (int i = 0; i < 6; ++i)
        crates.push_back(s.Body("crate" + std::to_string(i), {1.2f * static_cast<float>(i), 0.5f}));
    // Lets the crates make contact with the ground before the grenade exists.
    s.Steps(2);
    auto* grenade = s.Body("grenade", {3.0f, 3.0f}, {0.3f, 0.3f});
    auto* probe = grenade->gameObject().AddComponent<ContactProbe>();
    int blasts = 0;
    probe->onContact = [&](const std::string& kind, Collider& other) {
        if (kind != "collision-enter") return;
        ++blasts;
        other.gameObject().setLayer(s.world.layers().Find("Debris"));
        if (auto* box = dynamic_cast<BoxCollider2D*>(&other)) box->setSize({1.1f, 1.1f});
        // Skips entries that test false, colliders without a body such as the ground, and the
        // grenade itself. The victims are destroyed while the loop is still walking the results.
        for (const auto& hit : s.physics().OverlapCircleAll(grenade->position(), 3.0f)) {
            if (!hit || hit->attachedRigidbody() == nullptr || hit->attachedRigidbody() == grenade) continue;
            hit->attachedRigidbody()->AddForce({0.0f, 5.0f}, platform::ForceMode2D::Impulse);
            // A second, nested query per victim.
            if (s.physics().Raycast(hit->transform().position().xy(), {0.0f, -1.0f}, 1.0f))
                s.world.Destroy(&hit->gameObject());
        }
        // Destroying itself ends the grenade's part: the contact with the other crate must not set
        // off a second blast, which is why one is expected below.
        s.world.Destroy(&grenade->gameObject());
    };
    s.Seconds(2.0f);
    EXPECT_EQ(blasts, 1);
    // Six crates and a grenade make seven bodies. The grenade is gone, so five or fewer means that
    // the blast destroyed at least one crate.
    EXPECT_LE(s.physics().bodyCount(), 5u);
}

}  // namespace
