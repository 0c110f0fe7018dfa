#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

class b2Body;

namespace platform {

class Collider;
class PhysicsWorld;

enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class CollisionDetectionMode2D : int { Discrete = 0, Continuous = 1 };
enum class ForceMode2D : int { Force = 0, Impulse = 1 };

// A Box2D body for its object. The colliders of the object and of its children (down to the next body)
// move with it. Dynamic bodies write their position and rotation to the transform after each step;
// kinematic and static ones follow the transform, and setting any body's position is a teleport.
//
// Authored fields, read by the next physics step when changed at run time: "bodyType" (0 dynamic,
// 1 kinematic, 2 static), "mass" (kg), "gravityScale", "drag" (linear damping, 1/s), "angularDrag"
// (1/s), "freezeRotation", "collisionDetectionMode" (0 discrete, 1 continuous: swept against
// everything, for bullets), "neverSleep" (for bodies that must notice a trigger moving into them).
// The fields are public for reading and for data loading before the body goes live; at run time write
// them through the setters, which mark the body for the check before the next physics step (a plain
// write to a live body is only noticed when a transform of the world moves, or when the body is
// re-enabled or rebuilt).
//
// A body rests as Box2D has it: it falls asleep after half a second below 0.01 m/s; a sleeping body
// gets no collision-stay hooks. Activating its object (a pooled object reused) starts it at rest.
class RigidBody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    bool neverSleep = false;

    // Room for a few shapes as the object is made, so that a body first woken mid-level (pieces that
    // lay inactive in the scene) takes no storage for them.
    RigidBody2D() { colliders_.reserve(4); }
    ~RigidBody2D() override;

    void setBodyType(RigidbodyType2D value) { Set(bodyType, value); }
    void setMass(float value) { Set(mass, value); }
    void setGravityScale(float value) { Set(gravityScale, value); }
    void setDrag(float value) { Set(drag, value); }
    void setAngularDrag(float value) { Set(angularDrag, value); }
    void setFreezeRotation(bool value) { Set(freezeRotation, value); }
    void setCollisionDetectionMode(CollisionDetectionMode2D value) { Set(collisionDetectionMode, value); }
    void setNeverSleep(bool value) { Set(neverSleep, value); }

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) {
        setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    // Metres per second. Readable and settable while the object is inactive (it then waits for the next
    // activation, which clears it).
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Force: newtons, spread over the next step. Impulse: newton-seconds, at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Force: newton-metres over the next step. Impulse: newton-metre-seconds, at once.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // The body's position and rotation (degrees) in the simulation.
    Vec2 position() const;
    float rotation() const;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void ResetForActivation() override;

    // The layer's own parts take no contact hooks; Dispatch relies on it to skip them.
    // (They are the base versions, which also take the part out of later contact dispatches.)
    void OnTriggerEnter(Collider& other) final { Component::OnTriggerEnter(other); }
    void OnTriggerStay(Collider& other) final { Component::OnTriggerStay(other); }
    void OnTriggerExit(Collider& other) final { Component::OnTriggerExit(other); }
    void OnCollisionEnter(const Collision& collision) final { Component::OnCollisionEnter(collision); }
    void OnCollisionStay(const Collision& collision) final { Component::OnCollisionStay(collision); }

  private:
    friend class PhysicsWorld;
    friend class Collider;

    struct Settings {
        RigidbodyType2D bodyType;
        float mass;
        float gravityScale;
        float drag;
        float angularDrag;
        bool freezeRotation;
        CollisionDetectionMode2D collisionDetectionMode;
        bool neverSleep;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const {
        return {bodyType,    mass,           gravityScale,           drag,
                angularDrag, freezeRotation, collisionDetectionMode, neverSleep};
    }

    b2Body* EnsureBody();  // creates the Box2D body (and adopts the colliders below) when missing
    void DestroyBody();
    void ApplySettings();
    void ApplyMass();
    // Before a step: changed fields, and teleports unless no transform of the world changed since the
    // last sync.
    void Sync(bool transformsChanged);
    // After a step: a moved body moves its transform. True when it did.
    bool WriteBack();
    void SnapRestingVelocity();
    void MarkSynced();

    template <class T>
    void Set(T& field, T value) {
        field = value;
        MarkDirty();
    }
    // Queues the body for the check before the next physics step.
    void MarkDirty();

    Settings applied_{};
    bool dirty_ = false;  // in PhysicsWorld's list of bodies to check before the next step
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;    // attached, in attach order
    Vec2 parkedVelocity_;                 // m/s while there is no Box2D body
    float parkedAngularVelocity_ = 0.0f;  // degrees/s
    std::uint64_t syncedVersion_ = ~0ull;
    std::size_t listIndex_ = 0;
};

}  // namespace platform
