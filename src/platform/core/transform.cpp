/*
 * Computes world placement on demand by walking up the parent chain; only values relative to the
 * parent are stored. The world setters convert back through the parent into those local values,
 * and every setter ends in touch, which takes a new stamp from the world. Reparenting edits both
 * sides of the link: the child's parent_ and the parent's ordered children_.
 */
#include "platform/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero can't be inverted; it yields 0 here, which keeps infinities and NaN out
// of positions.
float SafeDiv(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}
}  // namespace

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform() : nullptr;
}

// Scale, then rotate, then offset, and on up the tree. With position (10, 0), rotation 90 and
// scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 p) const {
    const Vec3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
    const Vec3 local = localPosition_ + Rotate(scaled, localRotation_);
    return parent_ ? parent_->transform().TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order, outermost ancestor first: in that example (10, 2) goes
// back to (0, 2), (2, 0) and (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    const Vec3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    return {SafeDiv(unrotated.x, localScale_.x), SafeDiv(unrotated.y, localScale_.y),
            SafeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    touch();
}

void Transform::setLocalPosition(Vec3 local) {
    localPosition_ = local;
    touch();
}

// Angles are summed without wrapping, so 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->transform().rotation() : degrees;
    touch();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touch();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    touch();
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->transform().lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec3 Transform::up() const {
    return Rotate({0.0f, 1.0f, 0.0f}, rotation());
}
Vec3 Transform::right() const {
    return Rotate({1.0f, 0.0f, 0.0f}, rotation());
}

void Transform::Translate(Vec3 delta) {
    setPosition(position() + Rotate(delta, rotation()));
}
void Transform::TranslateWorld(Vec3 delta) {
    setPosition(position() + delta);
}

// The world pose must be read before the link changes, because both getters go through parent_.
// Scale stays local even with keepWorld, so the world size can change under a scaled parent.
void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == parent_) return;
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    if (parent_) std::erase(parent_->transform().children_, &owner_);
    parent_ = target;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Needed when keepWorld is false: no setter has run, yet the world pose may differ.
    touch();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->transform().children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &owner_) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    std::erase(siblings, &owner_);
    // Clamped after the object is taken out, so the upper bound is the last place: among 4
    // children, index 9 becomes 3.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), &owner_);
    touch();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// Only this object is stamped; descendants notice through hierarchyVersion, which looks upward.
void Transform::touch() {
    version_ = owner_.world().NextTransformStamp();
}

std::uint64_t Transform::hierarchyVersion() const {
    // The largest stamp up the tree: any later change anywhere above, or a new parent, raises it.
    return parent_ ? std::max(version_, parent_->transform().hierarchyVersion()) : version_;
}

}  // namespace platform
