#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/bounds.hpp"
#include "platform/physics/collider_handle.hpp"
#include "platform/physics/shape_parts.hpp"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class RigidBody2D;

// Base of the 2D colliders. A collider belongs to the nearest RigidBody2D on its object or its parents;
// without one it is static (it still follows its transform when moved). Shapes follow the transform's
// lossy scale; a negative x scale mirrors the offset.
//
// Authored fields (all colliders): "isTrigger", "offset", "bodyHooks". The fields are public for reading and
// for data loading before the collider goes live; at run time write them through the setters, which mark the
// collider for the check before the next physics step (a plain write to a live collider is only noticed
// when a transform of the world moves, or when the collider is rebuilt). Changes made through the
// setters, of the transform's scale or of a child collider's place under its body take effect before
// the next physics step; a changed size or offset rebuilds the Box2D shapes but keeps what the collider
// is touching.
//
// A collider on a child object without a body of its own is one more shape of the body above (no Box2D
// body, no island of its own); its contacts are filtered by its own object's layer. A trigger on a body
// that has a solid collider weighs nothing: the body's mass, centre and inertia are those of its solid
// shapes. (A body of triggers only keeps their mass, spread over them as over solid shapes.)
//
// Disabling the collider or deactivating its object removes it from the simulation; the other side of
// each contact then gets a trigger-exit after the next step. Contact hooks go to every component of the
// collider's object, and of its body's object when that is another one, unless "bodyHooks" is false:
// then only the collider's own object hears them (a sense on a child whose findings are its own
// object's business, and which the body's own components must not take for contacts of the body).
class Collider : public Component {
  public:
    bool isTrigger = false;  // a sensor: reports trigger hooks, never pushes; write with setIsTrigger
    Vec2 offset;             // metres along the object's own axes, before scale; write with setOffset
    // Contact hooks also go to the body's object when that is another one. Read at every dispatch, so a
    // plain write counts from the next contact hook on.
    bool bodyHooks = true;

    ~Collider() override;

    void setIsTrigger(bool trigger) {
        isTrigger = trigger;
        MarkDirty();
    }
    void setOffset(Vec2 value) {
        offset = value;
        MarkDirty();
    }

    // The body this collider moves with; null for a static collider.
    RigidBody2D* attachedRigidbody() const { return body_; }
    // World-space box around the collider, from the current transform and fields.
    Bounds bounds() const;
    // Touching as of the last physics step (triggers included). False while either one is disabled.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(unsigned layerMask = ~0u) const;
    // True while the collider takes part in the simulation (enabled, object active, shapes built).
    bool simulated() const { return fixtureCount_ > 0; }
    // A collider with no rigid body holds its shapes on a static body of its own.
    bool HasOwnStaticBody() const { return ownStatic_ != nullptr; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

    // The layer's own parts take no contact hooks; Dispatch relies on it to skip them.
    // (They are the base versions, which also take the part out of later contact dispatches.)
    void OnTriggerEnter(Collider& other) final { Component::OnTriggerEnter(other); }
    void OnTriggerStay(Collider& other) final { Component::OnTriggerStay(other); }
    void OnTriggerExit(Collider& other) final { Component::OnTriggerExit(other); }
    void OnCollisionEnter(const Collision& collision) final { Component::OnCollisionEnter(collision); }
    void OnCollisionStay(const Collision& collision) final { Component::OnCollisionStay(collision); }

  protected:
    // The shapes, around the anchor, for a transform of absolute lossy scale `scale`.
    virtual void MakeParts(Vec2 scale, ShapeParts& out) const = 0;
    // The authored shape numbers (size, radius, direction) compared to notice a resize.
    using ShapeKey = std::array<float, 3>;
    virtual ShapeKey shapeKey() const = 0;
    // Queues the collider for the check before the next physics step; the setters call it.
    void MarkDirty();

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class RigidBody2D;

    // Where the anchor sits in the frame of the Box2D body, and the parts' turn (radians).
    struct Placement {
        Vec2 anchor;
        float angle = 0.0f;
        Vec2 scale;
        bool operator==(const Placement&) const = default;
    };

    void Attach();  // builds shapes on the right body (own static body when there is none)
    void Detach();  // removes the shapes; the slot and the touching state stay
    // Before a step: follow the fields, and the transform unless no transform of the world changed since
    // the last sync.
    void Sync(bool transformsChanged);
    void MarkSynced();
    Placement ComputePlacement() const;
    void BuildFixtures(const Placement& placement);
    void DestroyFixtures();
    void WakeNeighbours();
    void ApplyLayer(int layer);

    bool builtTrigger_ = false;
    bool dirty_ = false;
    // Stay hooks (Component::kTriggerStayHook, kCollisionStayHook) that no receiver of this collider
    // has, as learnt by a dispatch when the world's madeStamp was silentStamp_: the contact tracker
    // leaves out stay events that neither side would hear. A new object or component anywhere makes it
    // stale; a change of body (Attach) clears it.
    std::uint16_t silentStays_ = 0;
    std::uint64_t silentStamp_ = 0;  // in PhysicsWorld's list of colliders to check before the next step
    Vec2 builtOffset_;

    PhysicsWorld* physics_ = nullptr;
    ColliderHandle handle_;
    RigidBody2D* body_ = nullptr;  // attached body, if any
    b2Body* b2body_ = nullptr;     // the Box2D body holding the fixtures (the attached one or ownStatic_)
    b2Body* ownStatic_ = nullptr;  // a static collider's own body, placed at its transform
    std::array<b2Fixture*, ShapeParts::kMax> fixtures_{};
    int fixtureCount_ = 0;
    std::uint64_t syncedVersion_ = ~0ull;
    Placement built_;
    ShapeKey builtKey_{};
    std::size_t listIndex_ = 0;  // place in PhysicsWorld's list of simulated colliders
    // A collider with its own static body: its shapes' entries in PhysicsWorld's static tree.
    std::array<int, ShapeParts::kMax> staticProxies_{};
    int countedLayer_ = -1;  // a collider on a rigid body: the layer it is counted under in PhysicsWorld
};

}  // namespace platform
