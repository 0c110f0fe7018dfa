#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/vec.hpp"

namespace platform {

class GameObject;

// Position, rotation (degrees about z) and scale of a scene object, relative to its parent; children are
// kept in order. A negative x scale mirrors the object and everything under it.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 local);

    float rotation() const;  // degrees about z, in the world
    void setRotation(float degrees);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    Vec3 lossyScale() const;  // product of the scales up the tree

    Vec3 up() const;     // the object's +y axis in the world
    Vec3 right() const;  // the object's +x axis in the world

    // Moves along the object's own axes (rotation applies, scale does not).
    void Translate(Vec3 delta);
    void TranslateWorld(Vec3 delta);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
    // Keeps the world position when `keepWorld` is true; appends to the new parent's children.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // Room for `n` children, for a point that objects are hung on and taken off again (a muzzle's flames).
    void ReserveChildren(std::size_t n) { children_.reserve(n); }
    int GetSiblingIndex() const;
    // Moves the object to place `index` among its parent's children (clamped to the last place); the
    // order is the order of drawing and of stepping through buttons.
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    // Changes whenever this transform or one above it changes (also on a reparent); lets physics see
    // teleports cheaply. Stamps come from one counter per world, so the newest change always wins.
    std::uint64_t hierarchyVersion() const;

  private:
    friend class GameObject;
    friend class World;
    void touch();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
