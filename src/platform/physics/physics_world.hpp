#pragma once
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/system.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/raycast_hit.hpp"

class b2Body;
class b2DynamicTree;
class b2Fixture;
class b2World;

namespace platform {

class Collider;
class ContactTracker;
class GameObject;
class RigidBody2D;
class World;

// The 2D physics of one world: a Box2D world in metres, gravity (0, -9.81) m/s^2, stepped once per
// fixed step after the physics-step hooks. Each step:
//   1. moved transforms and changed body or collider fields are pushed to Box2D,
//   2. one Box2D step,
//   3. dynamic bodies move their transforms; resting bodies have tiny vertical speeds set to 0,
//   4. the contact hooks of the step: pairs in a fixed order (by collider registration), for each
//      pair the hooks of every component of the first collider's object, then of the second's.
// Hooks may move, resize, disable, deactivate or destroy anything and run queries. An event whose
// collider was disabled, deactivated or destroyed by an earlier hook of the same dispatch is dropped.
//
// Which layers collide comes from the "ignore" list of data/physics.json; layer changes of objects
// take effect at once. Queries read the shapes as of the last step (or the last SyncTransforms) and
// take a layer mask, one bit per layer. Triggers are included unless includeTriggers is false.
class PhysicsWorld : public System {
  public:
    static constexpr unsigned kAllLayers = ~0u;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The world's physics, added when there is none yet.
    static PhysicsWorld& Of(World& world);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 metresPerSecondSquared);

    const LayerMatrix& layerMatrix() const { return matrix_; }
    bool GetIgnoreLayerCollision(int a, int b) const { return !matrix_.Collides(a, b); }
    // Takes effect at once: pairs of those layers stop (or may start) touching at the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);

    // The first collider along the ray (direction need not be unit length). A ray that starts inside a
    // collider hits it at distance 0. No hit reads false.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                       unsigned layerMask = kAllLayers, bool includeTriggers = true) const;
    // Every collider along the ray, nearest first (equal distances in registration order); one hit per
    // collider. Clears `out` first; returns the count.
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                   std::vector<RaycastHit>& out, bool includeTriggers = true) const;
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       unsigned layerMask = kAllLayers, bool includeTriggers = true) const;
    // A collider overlapping the circle (the earliest registered), or null.
    Collider* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kAllLayers,
                            bool includeTriggers = true) const;
    // Every collider overlapping the circle, in registration order. Clears `out` first; returns the count.
    int OverlapCircleAll(Vec2 center, float radius, unsigned layerMask, std::vector<Ref<Collider>>& out,
                         bool includeTriggers = true) const;
    std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask = kAllLayers,
                                                bool includeTriggers = true) const;

    // Pushes moved transforms and changed fields to Box2D now, for a query that must see them before the
    // next step. Not from inside a Box2D callback (game code never runs in one).
    void SyncTransforms();

    // System hooks.
    void PhysicsStep(World& world, float dt) override;
    void OnLayerChanged(GameObject& object) override;

    std::size_t bodyCount() const { return bodies_.size(); }
    // For tests and benchmarks that look into the simulation.
    const b2World& box2d() const { return *box2d_; }
    std::size_t colliderCount() const { return colliders_.size(); }

    // Time spent inside Box2D's own step since timing was switched on, by the thread's CPU clock and by
    // the wall clock: the yardstick a benchmark holds the whole game frame against, in the same frames.
    // Off by default (a disabled timer reads no clock).
    struct StepTime {
        double cpuSeconds = 0.0;
        double wallSeconds = 0.0;
        long steps = 0;
    };
    void setStepTiming(bool on) {
        timing_ = on;
        stepTime_ = {};
    }
    const StepTime& stepTime() const { return stepTime_; }

  private:
    friend class Collider;
    friend class RigidBody2D;

    // Every collider and body that exists, active or not (a pool's dormant copies among them), is
    // counted as it is made, and the lists that hold the active ones keep room for all of them: a copy
    // taken out of a pool in the middle of a fight, or a collider switched on, adds to a list that
    // does not grow.
    void CountMade(int colliders, int bodies);
    void AddBody(RigidBody2D& body);
    void RemoveBody(RigidBody2D& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Puts a just re-added collider back at `place`, so that a walk over the list visits it once.
    void MoveCollider(Collider& collider, std::size_t place);
    void ClearDirty();
    void Dispatch();
    // Colliders on a rigid body's Box2D body, counted by layer (see movableLayers_).
    void CountMovable(int layer, int delta);
    void RefilterLayer(int layer);

    World& world_;
    LayerMatrix matrix_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<b2World> box2d_;
    // Removal swaps the last entry into the gap: the order is deterministic, not chronological.
    std::vector<RigidBody2D*> bodies_;        // with a Box2D body
    std::vector<b2Body*> b2bodies_;           // bodies_[i]->body_, kept side by side for the after-step walk
    std::vector<Collider*> colliders_;        // with shapes
    int collidersMade_ = 0, bodiesMade_ = 0;  // that exist (see CountMade)
    // Marked by the setters of live ones: the only entries the pre-step walk checks when no transform
    // changed. Each holds an entry at most once (its dirty_ flag).
    std::vector<RigidBody2D*> dirtyBodies_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<Collider*> scratchColliders_;
    std::vector<Collider*> orphanColliders_;  // RigidBody2D::DestroyBody's list
    std::vector<b2Body*> scratchBodies_;
    std::vector<b2Body*> awake_;  // after a step: the awake bodies
    // Queries mostly look for level geometry (floors, walls), which is static; the shapes of static
    // colliders are also kept in a tree of their own, and a query walks Box2D's whole tree only when
    // its layers include one that has colliders on rigid bodies.
    std::unique_ptr<b2DynamicTree> staticTree_;  // user data: the b2Fixture of a collider's own static body
    std::array<int, 32> movableColliders_{};
    unsigned movableLayers_ = 0;  // layers with at least one collider on a rigid body
    // A world transform stamp such that every transform change stamped at or below it has reached the
    // simulation; valid while syncedStampValid_. When no stamp was taken since, the pre-step walk can
    // skip the teleport checks.
    std::uint64_t syncedStamp_ = 0;
    bool syncedStampValid_ = false;
    bool timing_ = false;
    StepTime stepTime_;
};

}  // namespace platform
