#include "platform/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box2d_convert.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace platform {

EVAC_DESCRIBE(Collider) {
    c.field("isTrigger", &Collider::isTrigger);
    c.field("offset", &Collider::offset);
    c.field("bodyHooks", &Collider::bodyHooks);
}

namespace {
// Box2D needs shapes with area; smaller authored sizes are raised to this (metres).
constexpr float kMinExtent = 0.001f;
// A child collider re-placed after its body moved lands within float noise of where it was (metres,
// radians); closer than this it keeps its shapes.
constexpr float kPlacementTolerance = 1e-5f;

bool Near(float a, float b) {
    return std::fabs(a - b) <= kPlacementTolerance;
}
bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Collider::~Collider() {
    if (simulated() || ownStatic_) Detach();
    if (physics_ && handle_.valid()) physics_->tracker_->Remove(handle_);
}

void Collider::OnCreate() {
    if (!physics_) physics_ = &PhysicsWorld::Of(world());
    physics_->CountMade(1, 0);
}

void Collider::OnDestroyed() {
    if (physics_) physics_->CountMade(-1, 0);
}

void Collider::OnActivate() {
    if (!simulated()) Attach();
}

void Collider::OnDeactivate() {
    if (simulated()) Detach();
}

void Collider::MarkDirty() {
    // A collider out of the simulation reads every field when it is built again.
    if (dirty_ || !simulated()) return;
    dirty_ = true;
    physics_->dirtyColliders_.push_back(this);
}

void Collider::Attach() {
    if (!physics_) physics_ = &PhysicsWorld::Of(world());
    const int layer = gameObject().layer();
    if (!handle_.valid()) {
        handle_ = physics_->tracker_->Add(*this, layer);
    } else {
        physics_->tracker_->SetLayer(handle_, layer);
    }
    silentStays_ = 0;
    body_ = GetComponentInParent<RigidBody2D>();
    if (body_) {
        b2body_ = body_->EnsureBody();
        body_->colliders_.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(transform().position().xy());
        def.angle = transform().rotation() * kRadiansPerDegree;
        ownStatic_ = physics_->box2d_->CreateBody(&def);
        b2body_ = ownStatic_;
    }
    BuildFixtures(ComputePlacement());
    physics_->AddCollider(*this);
    syncedVersion_ = transform().hierarchyVersion();
    if (body_) body_->ApplyMass();
    WakeNeighbours();
}

void Collider::Detach() {
    DestroyFixtures();
    if (body_) {
        std::erase(body_->colliders_, this);
        body_->ApplyMass();
        body_ = nullptr;
    }
    if (ownStatic_) {
        physics_->box2d_->DestroyBody(ownStatic_);
        ownStatic_ = nullptr;
    }
    b2body_ = nullptr;
    physics_->RemoveCollider(*this);
}

Collider::Placement Collider::ComputePlacement() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const b2Vec2 anchorWorld = ToB2(t.TransformPoint({offset.x, offset.y, 0.0f}).xy());
    const b2Transform& xf = b2body_->GetTransform();
    Placement p;
    p.anchor = FromB2(b2MulT(xf, anchorWorld));
    p.angle = t.rotation() * kRadiansPerDegree - xf.q.GetAngle();
    p.scale = {std::fabs(scale.x), std::fabs(scale.y)};
    return p;
}

void Collider::BuildFixtures(const Placement& placement) {
    ShapeParts parts;
    MakeParts(placement.scale, parts);
    b2FixtureDef def;
    def.density = 1.0f;  // RigidBody2D rescales to its mass and sets its triggers' share
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.isSensor = isTrigger;
    def.userData.pointer = handle_.Pack();
    const int layer = physics_->tracker_->LayerOf(handle_);
    def.filter.categoryBits = physics_->matrix_.CategoryBitsOf(layer);
    def.filter.maskBits = physics_->matrix_.MaskBitsOf(layer);
    fixtureCount_ = 0;
    for (int i = 0; i < parts.count; ++i) {
        const ShapePart& part = parts.part[static_cast<std::size_t>(i)];
        const b2Vec2 center = ToB2(placement.anchor + Rotate(part.center, placement.angle));
        // Box2D takes m|c|^2 off the inertia about the body's origin in floats: on a body that can move,
        // a part much smaller than its distance from that origin would leave nothing (its assertion
        // fails when fixtures change). Such parts keep a hundredth of that distance.
        const float least = ownStatic_ ? kMinExtent : std::max(kMinExtent, 0.01f * center.Length());
        b2PolygonShape box;
        b2CircleShape circle;
        if (part.kind == ShapePart::Kind::Box) {
            box.SetAsBox(std::max(part.halfSize.x, least), std::max(part.halfSize.y, least), center,
                         placement.angle);
            def.shape = &box;
        } else {
            circle.m_p = center;
            circle.m_radius = std::max(part.radius, least);
            def.shape = &circle;
        }
        b2Fixture* fixture = b2body_->CreateFixture(&def);
        if (ownStatic_)
            staticProxies_[static_cast<std::size_t>(fixtureCount_)] =
                physics_->staticTree_->CreateProxy(fixture->GetAABB(0), fixture);
        fixtures_[static_cast<std::size_t>(fixtureCount_++)] = fixture;
    }
    if (!ownStatic_ && fixtureCount_ > 0) {
        countedLayer_ = layer;
        physics_->CountMovable(layer, 1);
    }
    built_ = placement;
    builtKey_ = shapeKey();
    builtOffset_ = offset;
    if (builtTrigger_ != isTrigger) physics_->tracker_->TriggerChanged(handle_);
    builtTrigger_ = isTrigger;
}

void Collider::DestroyFixtures() {
    // Box2D reports each ended contact to the tracker; the pair keeps its touching state until the
    // next step shows whether the new shapes still touch.
    for (int i = 0; i < fixtureCount_; ++i) {
        if (ownStatic_) physics_->staticTree_->DestroyProxy(staticProxies_[static_cast<std::size_t>(i)]);
        b2body_->DestroyFixture(fixtures_[static_cast<std::size_t>(i)]);
    }
    if (countedLayer_ >= 0) {
        physics_->CountMovable(countedLayer_, -1);
        countedLayer_ = -1;
    }
    fixtures_ = {};
    fixtureCount_ = 0;
}

void Collider::Sync(bool transformsChanged) {
    const bool reshaped = !(shapeKey() == builtKey_) || !(offset == builtOffset_);
    if (!transformsChanged && !reshaped && isTrigger == builtTrigger_) return;
    // On its body's own object the transform is the body's, whose version the body has just read.
    const std::uint64_t version = !transformsChanged ? syncedVersion_
                                  : body_ && &body_->gameObject() == &gameObject()
                                      ? body_->syncedVersion_
                                      : transform().hierarchyVersion();
    const bool moved = version != syncedVersion_;
    if (!moved && !reshaped && isTrigger == builtTrigger_) return;

    if (moved && GetComponentInParent<RigidBody2D>() != body_) {
        // Moved under another body (or out from under one).
        const std::size_t place = listIndex_;
        Detach();
        Attach();
        physics_->MoveCollider(*this, place);
        return;
    }
    bool teleported = false;
    if (moved && ownStatic_) {
        const b2Vec2 position = ToB2(transform().position().xy());
        const float angle = transform().rotation() * kRadiansPerDegree;
        if (!(position == ownStatic_->GetPosition()) || angle != ownStatic_->GetAngle()) {
            ownStatic_->SetTransform(position, angle);
            for (int i = 0; i < fixtureCount_; ++i)
                physics_->staticTree_->MoveProxy(staticProxies_[static_cast<std::size_t>(i)],
                                                 fixtures_[static_cast<std::size_t>(i)]->GetAABB(0),
                                                 b2Vec2_zero);
            teleported = true;
        }
    }
    if (moved || reshaped) {
        const Placement p = ComputePlacement();
        if (reshaped || !Near(p.anchor, built_.anchor) || !Near(p.angle, built_.angle) ||
            !Near(p.scale, built_.scale)) {
            DestroyFixtures();
            BuildFixtures(p);
            if (body_) body_->ApplyMass();
            teleported = true;
        }
    }
    if (isTrigger != builtTrigger_) {
        for (int i = 0; i < fixtureCount_; ++i)
            fixtures_[static_cast<std::size_t>(i)]->SetSensor(isTrigger);
        physics_->tracker_->TriggerChanged(handle_);
        builtTrigger_ = isTrigger;
        if (body_) body_->ApplyMass();  // a trigger's share of the mass differs
    }
    syncedVersion_ = version;
    if (teleported) WakeNeighbours();
}

void Collider::WakeNeighbours() {
    // Contacts between a sleeping body and a static one are not updated by Box2D; anything a changed
    // collider may now touch (or stop touching) is woken so that the next step sees it.
    if (b2body_->GetType() != b2_staticBody) b2body_->SetAwake(true);
    if (fixtureCount_ == 0) return;
    b2AABB box = fixtures_[0]->GetAABB(0);
    for (int i = 1; i < fixtureCount_; ++i)
        box.Combine(fixtures_[static_cast<std::size_t>(i)]->GetAABB(0));
    struct Waker final : b2QueryCallback {
        const b2Body* self;
        std::vector<b2Body*>* found;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() != b2_staticBody && !b->IsAwake()) found->push_back(b);
            return true;
        }
    };
    std::vector<b2Body*>& found = physics_->scratchBodies_;
    found.clear();
    Waker waker;
    waker.self = b2body_;
    waker.found = &found;
    physics_->box2d_->QueryAABB(&waker, box);
    for (b2Body* b : found)
        b->SetAwake(true);
}

void Collider::ApplyLayer(int layer) {
    physics_->tracker_->SetLayer(handle_, layer);
    if (!simulated()) return;
    b2Filter filter;
    filter.categoryBits = physics_->matrix_.CategoryBitsOf(layer);
    filter.maskBits = physics_->matrix_.MaskBitsOf(layer);
    // Setting the filter data flags the fixture's contacts for filtering again, as Refilter does.
    for (int i = 0; i < fixtureCount_; ++i)
        fixtures_[static_cast<std::size_t>(i)]->SetFilterData(filter);
    if (countedLayer_ >= 0 && countedLayer_ != layer) {
        physics_->CountMovable(countedLayer_, -1);
        countedLayer_ = layer;
        physics_->CountMovable(layer, 1);
    }
    // Refilter only flags existing contacts; moving the body onto its own place makes Box2D look for new
    // pairs at the start of the next step rather than the end of it.
    b2body_->SetTransform(b2body_->GetPosition(), b2body_->GetAngle());
    WakeNeighbours();
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec2 anchor = t.TransformPoint({offset.x, offset.y, 0.0f}).xy();
    const float angle = t.rotation() * kRadiansPerDegree;
    ShapeParts parts;
    MakeParts({std::fabs(s.x), std::fabs(s.y)}, parts);
    const float c = std::fabs(std::cos(angle));
    const float sn = std::fabs(std::sin(angle));
    Vec2 lo{INFINITY, INFINITY};
    Vec2 hi{-INFINITY, -INFINITY};
    for (int i = 0; i < parts.count; ++i) {
        const ShapePart& part = parts.part[static_cast<std::size_t>(i)];
        const Vec2 center = anchor + Rotate(part.center, angle);
        const Vec2 ext = part.kind == ShapePart::Kind::Box ? Vec2{c * part.halfSize.x + sn * part.halfSize.y,
                                                                  sn * part.halfSize.x + c * part.halfSize.y}
                                                           : Vec2{part.radius, part.radius};
        lo = {std::min(lo.x, center.x - ext.x), std::min(lo.y, center.y - ext.y)};
        hi = {std::max(hi.x, center.x + ext.x), std::max(hi.y, center.y + ext.y)};
    }
    if (parts.count == 0) return {anchor, {}};
    return Bounds::FromMinMax(lo, hi);
}

bool Collider::IsTouching(const Collider& other) const {
    return simulated() && other.simulated() && physics_->tracker_->Touching(handle_, other.handle_);
}

bool Collider::IsTouchingLayers(unsigned layerMask) const {
    if (!simulated()) return false;
    bool touching = false;
    const ContactTracker& tracker = *physics_->tracker_;
    tracker.ForEachTouching(handle_, [&](ColliderHandle other) {
        const Collider* c = tracker.Get(other);
        if (c && c->simulated() && (layerMask >> static_cast<unsigned>(tracker.LayerOf(other)) & 1u) != 0)
            touching = true;
    });
    return touching;
}

}  // namespace platform
