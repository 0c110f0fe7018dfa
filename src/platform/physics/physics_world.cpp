#include "platform/physics/physics_world.hpp"

#include <time.h>

#include <algorithm>

#include <box2d/b2_block_allocator.h>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box2d_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

using EventKind = ContactTracker::EventKind;

// Box2D bodies that move; contacts are read from one of them rather than from a static body that may
// hold thousands.
const b2Body* MovingBodyOf(const b2Body* ba, const b2Body* bb) {
    return ba && ba->GetType() != b2_staticBody ? ba : bb;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* s = world.system<PhysicsWorld>()) return *s;
    return *world.AddSystem(std::make_unique<PhysicsWorld>(world));
}

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      tracker_(std::make_unique<ContactTracker>(matrix_)),
      box2d_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      staticTree_(std::make_unique<b2DynamicTree>()) {
    try {
        matrix_.Load(world.dataDir() / "physics.json", world.layers());
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    // Lists that change size in play start with room, so that a level's first seconds grow them at most.
    constexpr std::size_t kRoom = 256;
    dirtyBodies_.reserve(kRoom);
    dirtyColliders_.reserve(kRoom);
    scratchColliders_.reserve(kRoom);
    orphanColliders_.reserve(kRoom);
    scratchBodies_.reserve(kRoom);
    awake_.reserve(kRoom);
    bodies_.reserve(kRoom);
    b2bodies_.reserve(kRoom);
    colliders_.reserve(kRoom);
    // Box2D takes bodies, fixtures, their shapes and contacts from a block allocator that grows by a
    // chunk whenever a new peak of them is reached (a barricade thrown apart mid-level, a crowd pressing
    // in). Blocks taken and given back here leave room for the largest crowd the game is measured with
    // (the practice level's thousand zombies): bodies and shapes made and destroyed on disabled bodies
    // (no broad-phase proxies, so nothing the simulation sees), and contacts' blocks taken directly.
    // Where a block lies changes nothing Box2D computes or the order it works in.
    {
        constexpr int kWarmBodies = 2048, kWarmShapes = 4096, kWarmContacts = 4096;
        b2BodyDef def;
        def.enabled = false;
        std::vector<b2Body*> bodies(kWarmBodies);
        for (b2Body*& b : bodies)
            b = box2d_->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        for (int i = 0; i < kWarmShapes; ++i)
            bodies[static_cast<std::size_t>(i) % bodies.size()]->CreateFixture(
                i % 2 == 0 ? static_cast<const b2Shape*>(&box) : &circle, 0.0f);
        for (b2Body* b : bodies)
            box2d_->DestroyBody(b);
        b2BlockAllocator* blocks = box2d_->GetContactManager().m_allocator;
        std::vector<void*> contacts(kWarmContacts);
        for (void*& c : contacts)
            c = blocks->Allocate(static_cast<int>(sizeof(b2Contact)));
        for (void* c : contacts)
            blocks->Free(c, static_cast<int>(sizeof(b2Contact)));
    }
    box2d_->SetContactListener(tracker_.get());
    box2d_->SetContactFilter(tracker_.get());
    box2d_->SetAllowSleeping(true);
    box2d_->SetContinuousPhysics(true);
}

// The world destroys its objects (and so every body and collider) before its systems.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return FromB2(box2d_->GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    box2d_->SetGravity(ToB2(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (matrix_.Collides(a, b) == !ignore) return;
    matrix_.SetCollides(a, b, !ignore);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        const int layer = tracker_->LayerOf(c.handle_);
        if (layer == a || layer == b) c.ApplyLayer(layer);
    }
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
    std::vector<Collider*>& found = scratchColliders_;
    found.clear();
    object.GetComponents<Collider>(found);
    for (Collider* c : found)
        if (c->handle_.valid()) c->ApplyLayer(object.layer());
}

void PhysicsWorld::CountMovable(int layer, int delta) {
    if (layer < 0 || layer >= static_cast<int>(movableColliders_.size())) return;
    int& count = movableColliders_[static_cast<std::size_t>(layer)];
    count += delta;
    const unsigned bit = 1u << static_cast<unsigned>(layer);
    movableLayers_ = count > 0 ? movableLayers_ | bit : movableLayers_ & ~bit;
}

namespace {
template <class T>
void KeepRoomFor(std::vector<T>& list, int count) {
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    if (list.capacity() < wanted) list.reserve(std::max(wanted, list.capacity() * 2));
}
}  // namespace

void PhysicsWorld::CountMade(int colliders, int bodies) {
    collidersMade_ += colliders;
    bodiesMade_ += bodies;
    KeepRoomFor(colliders_, collidersMade_);
    KeepRoomFor(dirtyColliders_, collidersMade_);
    KeepRoomFor(bodies_, bodiesMade_);
    KeepRoomFor(b2bodies_, bodiesMade_);
    KeepRoomFor(awake_, bodiesMade_);
    KeepRoomFor(dirtyBodies_, bodiesMade_);
}

void PhysicsWorld::AddBody(RigidBody2D& body) {
    body.listIndex_ = bodies_.size();
    bodies_.push_back(&body);
    b2bodies_.push_back(body.body_);
    // Every body may be awake after a step: the list of them grows with this one, not in a later frame.
    if (awake_.capacity() < b2bodies_.capacity()) awake_.reserve(b2bodies_.capacity());
}

void PhysicsWorld::RemoveBody(RigidBody2D& body) {
    if (body.dirty_) {
        std::erase(dirtyBodies_, &body);
        body.dirty_ = false;
    }
    if (body.listIndex_ >= bodies_.size() || bodies_[body.listIndex_] != &body) return;
    bodies_[body.listIndex_] = bodies_.back();
    b2bodies_[body.listIndex_] = b2bodies_.back();
    bodies_[body.listIndex_]->listIndex_ = body.listIndex_;
    bodies_.pop_back();
    b2bodies_.pop_back();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.listIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.dirty_) {
        std::erase(dirtyColliders_, &collider);
        collider.dirty_ = false;
    }
    if (collider.listIndex_ >= colliders_.size() || colliders_[collider.listIndex_] != &collider) return;
    colliders_[collider.listIndex_] = colliders_.back();
    colliders_[collider.listIndex_]->listIndex_ = collider.listIndex_;
    colliders_.pop_back();
}

void PhysicsWorld::MoveCollider(Collider& collider, std::size_t place) {
    if (place >= colliders_.size() || colliders_[collider.listIndex_] != &collider) return;
    std::swap(colliders_[place], colliders_[collider.listIndex_]);
    colliders_[collider.listIndex_]->listIndex_ = collider.listIndex_;
    collider.listIndex_ = place;
}

void PhysicsWorld::SyncTransforms() {
    // An object destroyed earlier in this frame stays in the simulation until the frame ends (its hooks
    // and query hits are already dropped); checking every body for it each step would cost more than
    // the rest of this walk.
    // Bodies first: a child collider's place is measured against its body's new pose. A collider that
    // changes bodies (its object moved to another parent) is rebuilt in place in the list.
    //
    // Stamps only grow: when the stamp taken now directly follows the last synced one, no transform was
    // touched in between, and only the entries whose fields were set since (the dirty lists) need a
    // look.
    const std::uint64_t now = world_.NextTransformStamp();
    const bool transformsChanged = !syncedStampValid_ || now != syncedStamp_ + 1;
    if (transformsChanged) {
        // Every entry is checked, fields included.
        // Fetching a few entries ahead hides most of the misses on the scattered components.
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (i + kAhead < bodies_.size()) __builtin_prefetch(bodies_[i + kAhead]);
            bodies_[i]->Sync(true);
        }
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            if (i + kAhead < colliders_.size()) __builtin_prefetch(colliders_[i + kAhead]);
            colliders_[i]->Sync(true);
        }
    } else if (!dirtyBodies_.empty() || !dirtyColliders_.empty()) {
        // Only the marked entries can differ from what was built; they are visited in list order, as
        // the full walk would.
        std::sort(dirtyBodies_.begin(), dirtyBodies_.end(),
                  [](const RigidBody2D* a, const RigidBody2D* b) { return a->listIndex_ < b->listIndex_; });
        std::sort(dirtyColliders_.begin(), dirtyColliders_.end(),
                  [](const Collider* a, const Collider* b) { return a->listIndex_ < b->listIndex_; });
        for (RigidBody2D* body : dirtyBodies_)
            body->Sync(false);
        for (Collider* collider : dirtyColliders_)
            collider->Sync(false);
    }
    ClearDirty();
    // Syncing runs no game code and touches no transform.
    syncedStamp_ = now;
    syncedStampValid_ = true;
}

void PhysicsWorld::ClearDirty() {
    for (RigidBody2D* body : dirtyBodies_)
        body->dirty_ = false;
    for (Collider* collider : dirtyColliders_)
        collider->dirty_ = false;
    dirtyBodies_.clear();
    dirtyColliders_.clear();
}

void PhysicsWorld::PhysicsStep(World&, float dt) {
    SyncTransforms();
    if (timing_) {
        timespec cpu0, wall0, cpu1, wall1;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        clock_gettime(CLOCK_MONOTONIC, &wall0);
        box2d_->Step(dt, kVelocityIterations, kPositionIterations);
        clock_gettime(CLOCK_MONOTONIC, &wall1);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
        const auto seconds = [](const timespec& a, const timespec& b) {
            return static_cast<double>(b.tv_sec - a.tv_sec) +
                   static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
        };
        stepTime_.cpuSeconds += seconds(cpu0, cpu1);
        stepTime_.wallSeconds += seconds(wall0, wall1);
        ++stepTime_.steps;
    } else {
        box2d_->Step(dt, kVelocityIterations, kPositionIterations);
    }
    // Sleeping bodies did not move: only awake ones are visited further.
    awake_.clear();
    bool writtenAbove = false;  // a moved transform has children, whose versions are not re-read here
    for (std::size_t i = 0; i < b2bodies_.size(); ++i) {
        b2Body* b = b2bodies_[i];
        if (!b->IsAwake()) continue;
        awake_.push_back(b);
        RigidBody2D& body = *bodies_[i];
        body.SnapRestingVelocity();
        if (body.WriteBack() && body.transform().childCount() > 0) writtenAbove = true;
    }
    // The write-backs re-marked their own colliders as synced; with no child transforms moved along,
    // the world's transforms are all synced again before any hook runs.
    if (writtenAbove) {
        syncedStampValid_ = false;
    } else {
        syncedStamp_ = world_.NextTransformStamp();
    }
    Dispatch();
}

namespace {

// The contact points between two colliders, seen from `self` (normals point from `other` into `self`).
void FillContacts(ColliderHandle selfHandle, ColliderHandle otherHandle, const b2Body* walk, Collision& out) {
    out.contactCount = 0;
    for (const b2ContactEdge* edge = walk->GetContactList(); edge; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        const ColliderHandle ha = HandleOf(contact->GetFixtureA());
        const ColliderHandle hb = HandleOf(contact->GetFixtureB());
        float sign;
        if (ha == selfHandle && hb == otherHandle) {
            sign = -1.0f;  // Box2D's normal points from A (self) to B (other)
        } else if (ha == otherHandle && hb == selfHandle) {
            sign = 1.0f;
        } else {
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int points = contact->GetManifold()->pointCount;
        for (int i = 0; i < points && out.contactCount < Collision::kMaxContacts; ++i) {
            ContactPoint2D& p = out.contacts[static_cast<std::size_t>(out.contactCount++)];
            p.point = FromB2(manifold.points[i]);
            p.normal = FromB2(manifold.normal) * sign;
            p.separation = manifold.separations[i];
        }
    }
}

void Flip(Collision& c, Collider& self, Collider& other) {
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.transform = &other.transform();
    c.rigidbody = other.attachedRigidbody();
    c.ownCollider = &self;
    c.relativeVelocity = -c.relativeVelocity;
    for (int i = 0; i < c.contactCount; ++i)
        c.contacts[static_cast<std::size_t>(i)].normal = -c.contacts[static_cast<std::size_t>(i)].normal;
}

}  // namespace

void PhysicsWorld::Dispatch() {
    std::vector<ContactTracker::Event>& events = tracker_->events;
    events.clear();
    const std::uint64_t made = world_.madeStamp();
    tracker_->Collect(events, awake_, made);
    // Hooks may add colliders and end contacts, but events are only ever appended by Collect.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ContactTracker::Event e = events[i];
        Collider* a = tracker_->Get(e.a);
        Collider* b = tracker_->Get(e.b);
        if (!a || !b) continue;
        const bool exit = e.kind == EventKind::TriggerExit;
        // Checked again before every hook: an earlier hook may have switched either side off.
        auto live = [&] {
            if (!a->alive() || !b->alive()) return false;
            return exit ||
                   (a->simulated() && b->simulated() && a->isActiveAndEnabled() && b->isActiveAndEnabled());
        };
        if (!live()) {
            if (e.kind == EventKind::TriggerEnter || e.kind == EventKind::CollisionEnter)
                tracker_->Unreport(e.a, e.b);
            continue;
        }

        // The collision data is made just before the first hook that can read it, once, and turned
        // round for the other side; a pair whose objects hold only physics parts costs no contact walk.
        Collision collision;
        const bool solid = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay;
        bool filled = false;
        bool flipped = false;
        auto prepare = [&](bool forB) {
            if (!solid) return;
            if (!filled) {
                filled = true;
                collision.collider = b;
                collision.gameObject = &b->gameObject();
                collision.transform = &b->transform();
                collision.rigidbody = b->attachedRigidbody();
                collision.ownCollider = a;
                if (e.kind == EventKind::CollisionEnter) {
                    collision.relativeVelocity = e.velocityAtBegin;
                } else {
                    collision.relativeVelocity =
                        FromB2(b->b2body_->GetLinearVelocity() - a->b2body_->GetLinearVelocity());
                }
                FillContacts(e.a, e.b, MovingBodyOf(a->b2body_, b->b2body_), collision);
            }
            if (forB && !flipped) {
                flipped = true;
                Flip(collision, *b, *a);
            }
        };

        const Component::Hook hook = e.kind == EventKind::TriggerEnter     ? Component::kTriggerEnterHook
                                     : e.kind == EventKind::TriggerStay    ? Component::kTriggerStayHook
                                     : e.kind == EventKind::TriggerExit    ? Component::kTriggerExitHook
                                     : e.kind == EventKind::CollisionEnter ? Component::kCollisionEnterHook
                                                                           : Component::kCollisionStayHook;
        // One side's receivers: the collider's object, then its body's object when that is another one
        // and the collider lets its body hear.
        auto deliver = [&](Collider& self, Collider& other) {
            const bool forB = &self == b;
            RigidBody2D* ownBody = self.attachedRigidbody();
            GameObject* receivers[2] = {&self.gameObject(), nullptr};
            // (The flag is read last: most colliders sit on their body's own object.)
            if (ownBody && &ownBody->gameObject() != receivers[0] && self.bodyHooks)
                receivers[1] = &ownBody->gameObject();
            bool heard = false;  // a receiver may have the hook (enabled or not)
            for (GameObject* object : receivers) {
                if (!object) continue;
                for (std::size_t k = 0; k < object->components().size(); ++k) {
                    Component& c = *object->components()[k];
                    // The collider itself and its body take no contact hooks (they are final there);
                    // nor do components whose class does not override this one. Passing over them
                    // calls nothing, so the pair is checked only before a hook that would run.
                    if (&c == &self || &c == ownBody || !c.mayHaveHook(hook)) continue;
                    heard = true;
                    if (!live()) return false;
                    if (!c.isActiveAndEnabled()) continue;
                    prepare(forB);
                    switch (e.kind) {
                        case EventKind::TriggerEnter:
                            c.OnTriggerEnter(other);
                            break;
                        case EventKind::TriggerStay:
                            c.OnTriggerStay(other);
                            break;
                        case EventKind::TriggerExit:
                            c.OnTriggerExit(other);
                            break;
                        case EventKind::CollisionEnter:
                            c.OnCollisionEnter(collision);
                            break;
                        case EventKind::CollisionStay:
                            c.OnCollisionStay(collision);
                            break;
                    }
                }
            }
            // No receiver of this side has a stay hook: its later stays need not be collected, until
            // an object or component is made (the hook bits only ever clear).
            if (!heard && (e.kind == EventKind::TriggerStay || e.kind == EventKind::CollisionStay)) {
                if (self.silentStamp_ != made) {
                    self.silentStays_ = 0;
                    self.silentStamp_ = made;
                }
                self.silentStays_ |= hook;
            }
            return true;
        };
        if (!deliver(*a, *b)) continue;
        deliver(*b, *a);
    }
}

}  // namespace platform
