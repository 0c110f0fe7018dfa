#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/life.hpp"
#include "platform/core/operation.hpp"

namespace platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct ClassInfo;
class Routine;

// Base of everything that lives on a scene object. The world drives the hooks below; see the frame order
// in World. Hooks are called only while the component is enabled and its object active, except the
// creation hook, which runs once when the object first becomes active.
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lifecycle hooks.
    //
    // The per-frame hooks (frame, late-frame, physics-step, drawing) are called only on components whose
    // class overrides them: the base versions tell the world, the first time they run, that this
    // component has nothing to do in that phase, and it is left out from then on. An override therefore
    // must not call the base version.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnPhysicsStep();
    virtual void OnDeactivate() {}
    virtual void OnDestroyed() {}
    // Contact hooks, skipped in the same way once their base version ran.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnDrawGui();

    // The per-frame and contact hooks as bits (see above).
    enum Hook : std::uint16_t {
        kPhysicsStepHook = 1,
        kFrameHook = 2,
        kLateFrameHook = 4,
        kDrawGuiHook = 8,
        kTriggerEnterHook = 16,
        kTriggerStayHook = 32,
        kTriggerExitHook = 64,
        kCollisionEnterHook = 128,
        kCollisionStayHook = 256,
        kAllHooks = 511,
    };
    // True until the base version of that hook ran on this component.
    bool mayHaveHook(Hook hook) const { return (hooks_ & hook) != 0; }

    // Platform parts (bodies, animators, sources) clear their run-time state here, before any activation
    // hook of the object runs, so that a pooled object starts clean.
    virtual void ResetForActivation() {}

    // True for a component attached to a scene object; the class-wide default instances are not.
    bool attached() const { return object_ != nullptr; }
    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    // The world of the object, or the current world for an unattached instance.
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    const LifePtr& life() const { return life_; }
    bool alive() const { return life_->alive; }
    std::uint64_t serial() const { return serial_; }

    // The class description this component was made from (null for classes never described).
    const ClassInfo* classInfo() const { return class_; }
    std::string_view className() const;

    // Delayed calls and timed routines run on scaled game time and are named by operation.
    void Invoke(std::string_view operation, float seconds, OpArg arg = {});
    void InvokeRepeating(std::string_view operation, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    void StartRoutine(std::string_view operation, OpArg arg = {});
    void StartRoutine(Routine routine);
    void StopRoutine(std::string_view operation);
    void StopAllRoutines();
    // Calls an operation by name now; an unknown name logs an error and does nothing.
    bool CallOperation(std::string_view operation, const OpArg& arg = {});

    // Component lookups on this component's object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

  private:
    friend class GameObject;
    friend class World;
    friend struct ClassInfo;

    GameObject* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    LifePtr life_;
    std::uint64_t serial_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool created_ = false;  // creation hook ran
    bool active_ = false;   // activation hook ran and no deactivation since
    bool started_ = false;  // start hook ran
    bool startQueued_ = false;
    std::uint16_t hooks_ = kAllHooks;  // hooks not yet known to be the base versions
};

}  // namespace platform
