#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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
// Authored fields (all colliders): "isTrigger", "offset". Changes of the public fields, of the
// transform's scale or of a child collider's place under its body take effect before the next physics
// step; a changed size or offset rebuilds the Box2D shapes but keeps what the collider is touching.
//
// Disabling the collider or deactivating its object removes it from the simulation; the other side of
// each contact then gets a trigger-exit after the next step. Contact hooks go to every component of the
// collider's object, and of its body's object when that is another one.
class Collider : public Component {
  public:
    bool isTrigger = false;  // a sensor: reports trigger hooks, never pushes
    Vec2 offset;             // metres along the object's own axes, before scale

    ~Collider() override;

    // The body this collider moves with; null for a static collider.
    RigidBody2D* attachedRigidbody() const { return body_; }
    // World-space box around the collider, from the current transform and fields.
    Bounds bounds() const;
    // Touching as of the last physics step (triggers included). False while either one is disabled.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(unsigned layerMask = ~0u) const;
    // True while the collider takes part in the simulation (enabled, object active, shapes built).
    bool simulated() const { return fixtureCount_ > 0; }

    void OnActivate() override;
    void OnDeactivate() override;

    // The layer's own parts take no contact hooks; Dispatch relies on it to skip them.
    void OnTriggerEnter(Collider& /*other*/) final {}
    void OnTriggerStay(Collider& /*other*/) final {}
    void OnTriggerExit(Collider& /*other*/) final {}
    void OnCollisionEnter(const Collision& /*collision*/) final {}
    void OnCollisionStay(const Collision& /*collision*/) final {}

  protected:
    // The shapes, around the anchor, for a transform of absolute lossy scale `scale`.
    virtual void MakeParts(Vec2 scale, ShapeParts& out) const = 0;
    // The authored shape numbers (size, radius, direction) compared each step to notice a resize.
    using ShapeKey = std::array<float, 3>;
    virtual ShapeKey shapeKey() const = 0;
    // Names the subclass's authored shape fields (contiguous, at most kMaxShapeBytes), so the check
    // before each step can compare their bytes with the built ones without a virtual call. A subclass
    // that names none gets the full compare every step.
    static constexpr std::size_t kMaxShapeBytes = 12;
    void WatchShapeFields(const void* fields, std::size_t bytes) {
        shapeFields_ = fields;
        shapeBytes_ = static_cast<std::uint8_t>(bytes);
        if (bytes > kMaxShapeBytes) shapeFields_ = nullptr;
    }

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
    // Cheap test, before Sync, for the fields: false means Sync has nothing to do unless a transform
    // changed. Equal bytes are equal numbers, except for a NaN, which the full compare handles.
    bool FieldsUnchanged() const {
        // Bitwise ands: no branch per field.
        return static_cast<bool>(static_cast<int>(isTrigger == builtTrigger_) & (offset.x == builtOffset_.x) &
                                 (offset.y == builtOffset_.y) & builtKeyIsNumber_ & ShapeBytesUnchanged());
    }
    bool ShapeBytesUnchanged() const {
        // Fixed sizes, so the loads stay in registers.
        const auto* now = static_cast<const unsigned char*>(shapeFields_);
        const unsigned char* built = builtShapeBytes_.data();
        switch (shapeBytes_) {
            case 4:
                return Word<std::uint32_t>(now) == Word<std::uint32_t>(built);
            case 8:
                return Word<std::uint64_t>(now) == Word<std::uint64_t>(built);
            case 12:
                return static_cast<bool>(
                    static_cast<int>(Word<std::uint64_t>(now) == Word<std::uint64_t>(built)) &
                    (Word<std::uint32_t>(now + 8) == Word<std::uint32_t>(built + 8)));
            default:
                return now && std::memcmp(now, built, shapeBytes_) == 0;
        }
    }
    template <class T>
    static T Word(const unsigned char* bytes) {
        T v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    void MarkSynced();
    Placement ComputePlacement() const;
    void BuildFixtures(const Placement& placement);
    void DestroyFixtures();
    void WakeNeighbours();
    void ApplyLayer(int layer);

    // Read by FieldsUnchanged every step, so kept next to the public fields.
    bool builtTrigger_ = false;
    bool builtKeyIsNumber_ = false;
    std::uint8_t shapeBytes_ = 0;
    Vec2 builtOffset_;
    std::array<unsigned char, kMaxShapeBytes> builtShapeBytes_{};
    const void* shapeFields_ = nullptr;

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
};

}  // namespace platform
