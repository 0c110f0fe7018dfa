/*
 * Gives the physics tests a component that records contact hooks and a scene that builds bodies
 * and advances time. A test makes its objects, adds a probe to those it wants to hear, steps the
 * world and then compares the log. Each recorded hook goes through one function, which writes the
 * log first and then runs the test's callback. Triggers are logged on enter, stay and exit,
 * collisions on enter and stay.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

// Writes every contact hook it receives as "kind:other-object-name", and may act inside a hook.
class ContactProbe : public platform::Component {
  public:
    std::vector<std::string> log;
    std::vector<platform::Collision> collisions;  // copies of the enter data, for inspection
    std::function<void(const std::string& kind, platform::Collider& other)> onContact;

    // Counts exact matches of the whole entry, so both the kind and the object name must be given,
    // as in "trigger-enter:first".
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }

    void OnTriggerEnter(platform::Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter(const platform::Collision& c) override {
        // Stored before the callback runs, so a callback already finds the current collision at
        // the back of the list.
        collisions.push_back(c);
        Note("collision-enter", *c.collider);
    }
    void OnCollisionStay(const platform::Collision& c) override { Note("collision-stay", *c.collider); }

  private:
    // The name is read and logged before the callback, which may destroy the other object or the
    // probe's own. Nothing is touched after the callback returns; keep that order.
    void Note(const std::string& kind, platform::Collider& other) {
        log.push_back(kind + ":" + other.gameObject().name());
        if (onContact) onContact(kind, other);
    }
};

// Small worlds built in code. One physics step is 0.02 s; Step(0.02) runs exactly one.
struct PhysicsScene {
    // Lives in the base so that derived scenes can create objects in their member initialisers:
    // the world is built before those members and destroyed after them.
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};

    platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(world); }

    // A static box: `size` in metres, centred on `at`.
    platform::BoxCollider2D* StaticBox(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                                       bool trigger = false, int layer = 0) {
        // No rigid body is added, which is what makes the box static; hooks report a null
        // rigidbody for it.
        platform::GameObject* o = world.CreateObject(name);
        o->setLayer(layer);
        o->transform().setPosition(at);
        auto* box = o->AddComponent<platform::BoxCollider2D>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return box;
    }
    // Ground whose top is at y = 0.
    platform::BoxCollider2D* Ground(int layer = 0) {
        return StaticBox("ground", {0.0f, -0.5f}, {40.0f, 1.0f}, false, layer);
    }

    // A dynamic body with a box collider.
    platform::RigidBody2D* Body(const std::string& name, platform::Vec2 at,
                                platform::Vec2 size = {1.0f, 1.0f}, float gravityScale = 1.0f,
                                int layer = 0) {
        platform::GameObject* o = world.CreateObject(name);
        o->setLayer(layer);
        o->transform().setPosition(at);
        auto* body = o->AddComponent<platform::RigidBody2D>();
        // A scale of 0 keeps the body where it was put, for tests that want no fall.
        body->setGravityScale(gravityScale);
        o->AddComponent<platform::BoxCollider2D>()->setSize(size);
        return body;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(0.02f);
    }
    // Advances in frames of 1/60 s, rounded to the nearest frame: 1.5 s gives 90 frames. Frames
    // are shorter than a physics step, so a second is 60 frames but about 50 steps. Use Steps
    // where a test counts events exactly.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i)
            world.Step(1.0f / 60.0f);
    }
};
