#include "platform/physics/rigid_body_2d.hpp"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box2d_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {

EVAC_DESCRIBE(RigidBody2D) {
    c.field("bodyType", &RigidBody2D::bodyType);
    c.field("mass", &RigidBody2D::mass);
    c.field("gravityScale", &RigidBody2D::gravityScale);
    c.field("drag", &RigidBody2D::drag);
    c.field("angularDrag", &RigidBody2D::angularDrag);
    c.field("freezeRotation", &RigidBody2D::freezeRotation);
    c.field("collisionDetectionMode", &RigidBody2D::collisionDetectionMode);
    c.field("neverSleep", &RigidBody2D::neverSleep);
}

namespace {
// Resting rule: Box2D leaves a body lying on the ground with a vertical speed of a few micrometres per
// second, while game code asks "is the vertical velocity exactly 0?". After each step, a dynamic body
// with a supporting contact (a solid contact whose normal towards the body points up, at most ~45
// degrees off vertical) and a vertical speed below this has its vertical speed set to exactly 0 (and its
// horizontal speed too, when that is also below it). The tolerance is Box2D's own "at rest" speed (its
// sleep tolerance), in m/s.
constexpr float kRestingSpeed = 0.01f;
constexpr float kSupportNormalY = 0.7f;

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

RigidBody2D::~RigidBody2D() {
    DestroyBody();
}

void RigidBody2D::MarkDirty() {
    // Without a Box2D body every field is read when it is made.
    if (dirty_ || !body_) return;
    dirty_ = true;
    physics_->dirtyBodies_.push_back(this);
}

void RigidBody2D::OnCreate() {
    if (!physics_) physics_ = &PhysicsWorld::Of(world());
    physics_->CountMade(0, 1);
}

void RigidBody2D::OnDestroyed() {
    if (physics_) physics_->CountMade(0, -1);
}

void RigidBody2D::OnActivate() {
    if (body_) {
        body_->SetEnabled(true);  // the component was only disabled
        MarkDirty();              // fields written while it was off
    } else {
        EnsureBody();
    }
}

void RigidBody2D::OnDeactivate() {
    if (!body_) return;
    if (alive() && gameObject().activeInHierarchy()) {
        body_->SetEnabled(false);  // the component alone was disabled: out of the simulation, kept
    } else {
        DestroyBody();
    }
}

void RigidBody2D::ResetForActivation() {
    parkedVelocity_ = {};
    parkedAngularVelocity_ = 0.0f;
    if (body_) {
        body_->SetLinearVelocity({0.0f, 0.0f});
        body_->SetAngularVelocity(0.0f);
    }
}

b2Body* RigidBody2D::EnsureBody() {
    if (body_) return body_;
    if (!physics_) physics_ = &PhysicsWorld::Of(world());
    const Transform& t = transform();
    b2BodyDef def;
    def.type = BodyTypeOf(bodyType);
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kRadiansPerDegree;
    def.linearVelocity = ToB2(parkedVelocity_);
    def.angularVelocity = parkedAngularVelocity_ * kRadiansPerDegree;
    def.gravityScale = gravityScale;
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    def.bullet = collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    def.allowSleep = !neverSleep;
    def.enabled = enabled();
    body_ = physics_->box2d_->CreateBody(&def);
    applied_ = settings();
    physics_->AddBody(*this);
    syncedVersion_ = t.hierarchyVersion();

    // Colliders below that were built before this body existed (static, or on a body further up) move
    // over to it.
    std::vector<Collider*>& below = physics_->scratchColliders_;
    below.clear();
    gameObject().GetComponentsInChildren<Collider>(below);
    std::vector<Collider*> adopt;
    for (Collider* c : below)
        if (c->simulated() && c->body_ != this && c->GetComponentInParent<RigidBody2D>() == this)
            adopt.push_back(c);
    for (Collider* c : adopt) {
        c->Detach();
        c->Attach();
    }
    ApplyMass();
    return body_;
}

void RigidBody2D::DestroyBody() {
    if (!body_) return;
    // The list keeps its storage for the body's next life (a pooled object comes back).
    std::vector<Collider*>& orphans = physics_->orphanColliders_;
    orphans.assign(colliders_.begin(), colliders_.end());
    colliders_.clear();
    for (Collider* c : orphans) {
        c->DestroyFixtures();
        c->body_ = nullptr;
        c->b2body_ = nullptr;
        physics_->RemoveCollider(*c);
    }
    parkedVelocity_ = FromB2(body_->GetLinearVelocity());
    parkedAngularVelocity_ = body_->GetAngularVelocity() * kDegreesPerRadian;
    physics_->box2d_->DestroyBody(body_);
    body_ = nullptr;
    physics_->RemoveBody(*this);
    // Colliders that stay in play without this body fall back to the next body up, or become static.
    for (Collider* c : orphans)
        if (c->isActiveAndEnabled()) c->Attach();
}

void RigidBody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D leaves shapes of density 0 out of the mass: triggers do not weigh while a solid shape does.
    bool anySolid = false;
    for (const Collider* c : colliders_)
        anySolid = anySolid || (c->fixtureCount_ > 0 && !c->builtTrigger_);
    for (const Collider* c : colliders_)
        for (int i = 0; i < c->fixtureCount_; ++i)
            c->fixtures_[static_cast<std::size_t>(i)]->SetDensity(anySolid && c->builtTrigger_ ? 0.0f : 1.0f);
    body_->ResetMassData();
    if (mass <= 0.0f) return;
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) data.I *= mass / data.mass;
    data.mass = mass;
    body_->SetMassData(&data);
}

void RigidBody2D::ApplySettings() {
    const Settings want = settings();
    if (want.bodyType != applied_.bodyType) body_->SetType(BodyTypeOf(want.bodyType));
    if (want.gravityScale != applied_.gravityScale) body_->SetGravityScale(want.gravityScale);
    if (want.drag != applied_.drag) body_->SetLinearDamping(want.drag);
    if (want.angularDrag != applied_.angularDrag) body_->SetAngularDamping(want.angularDrag);
    if (want.freezeRotation != applied_.freezeRotation) body_->SetFixedRotation(want.freezeRotation);
    if (want.collisionDetectionMode != applied_.collisionDetectionMode)
        body_->SetBullet(want.collisionDetectionMode == CollisionDetectionMode2D::Continuous);
    if (want.neverSleep != applied_.neverSleep) body_->SetSleepingAllowed(!want.neverSleep);
    if (want.bodyType != applied_.bodyType || want.mass != applied_.mass ||
        want.freezeRotation != applied_.freezeRotation)
        ApplyMass();
    applied_ = want;
}

void RigidBody2D::Sync(bool transformsChanged) {
    if (!(settings() == applied_)) ApplySettings();
    if (!transformsChanged) return;
    const Transform& t = transform();
    const std::uint64_t version = t.hierarchyVersion();
    if (version == syncedVersion_) return;
    syncedVersion_ = version;
    const b2Vec2 position = ToB2(t.position().xy());
    const float angle = t.rotation() * kRadiansPerDegree;
    if (position == body_->GetPosition() && angle == body_->GetAngle()) return;
    body_->SetTransform(position, angle);
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

bool RigidBody2D::WriteBack() {
    if (body_->GetType() == b2_staticBody || !body_->IsAwake()) return false;
    // A kinematic body without speed under another object did not move in the step: its transform,
    // which follows the parent, says where it is (a zombie's bullet sense goes where the zombie goes).
    if (body_->GetType() == b2_kinematicBody && transform().parent() && body_->GetAngularVelocity() == 0.0f &&
        body_->GetLinearVelocity().LengthSquared() == 0.0f)
        return false;
    Transform& t = transform();
    const b2Vec2 p = body_->GetPosition();
    const Vec3 current = t.position();
    bool moved = false;
    if (current.x != p.x || current.y != p.y) {
        t.setPosition({p.x, p.y, current.z});
        moved = true;
    }
    const float degrees = body_->GetAngle() * kDegreesPerRadian;
    if (t.rotation() != degrees) {
        t.setRotation(degrees);
        moved = true;
    }
    // Unmoved, the versions are the ones the last sync read.
    if (moved) MarkSynced();
    return moved;
}

void RigidBody2D::MarkSynced() {
    syncedVersion_ = transform().hierarchyVersion();
    for (Collider* c : colliders_)
        c->syncedVersion_ =
            &c->gameObject() == &gameObject() ? syncedVersion_ : c->transform().hierarchyVersion();
}

void RigidBody2D::SnapRestingVelocity() {
    if (body_->GetType() != b2_dynamicBody || !body_->IsAwake()) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    if (v.y == 0.0f || std::fabs(v.y) >= kRestingSpeed) return;
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching() || !contact->IsEnabled() || contact->GetFixtureA()->IsSensor() ||
            contact->GetFixtureB()->IsSensor())
            continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B; turn it to point from the support to us.
        const float up = contact->GetFixtureA()->GetBody() == body_ ? -manifold.normal.y : manifold.normal.y;
        if (up >= kSupportNormalY) {
            // A horizontal speed below the tolerance goes too: Box2D restarts a body's sleep timer
            // whenever its velocity is set to anything but zero, and a resting body should fall asleep.
            body_->SetLinearVelocity({std::fabs(v.x) < kRestingSpeed ? 0.0f : v.x, 0.0f});
            return;
        }
    }
}

Vec2 RigidBody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : parkedVelocity_;
}

void RigidBody2D::setVelocity(Vec2 v) {
    if (body_) {
        body_->SetLinearVelocity(ToB2(v));
    } else {
        parkedVelocity_ = v;
    }
}

float RigidBody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : parkedAngularVelocity_;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
    } else {
        parkedAngularVelocity_ = degreesPerSecond;
    }
}

void RigidBody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

bool RigidBody2D::IsSleeping() const {
    return !body_ || !body_->IsAwake();
}
void RigidBody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void RigidBody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

Vec2 RigidBody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}
float RigidBody2D::rotation() const {
    return body_ ? body_->GetAngle() * kDegreesPerRadian : transform().rotation();
}

}  // namespace platform
