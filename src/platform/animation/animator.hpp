#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {

class AnimatorController;
class AnimatorPlayback;
class AnimationSystem;
class StateHook;

// What an animator reports about the state playing on one layer.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "LayerName.StateName"
    int shortNameHash = 0;  // hash of "StateName"
    float normalizedTime =
        0.0f;             // 0 at the start, 1 at the end of the first loop, 2.5 halfway through the third
    float length = 0.0f;  // seconds of one pass at the state's speed
    bool loop = false;
};

// Plays an animation controller asset (data/animators/NAME.json) on its object: parameters, layers with
// weights, a state machine per layer, clip events that call operations by name on the object's
// components, and state hooks. Evaluated by the animation system between frame and late-frame hooks.
//
// Unknown state or parameter names are logged as errors and otherwise ignored; never a crash. Without a
// controller, parameter and weight calls are ignored silently (state lookups still report).
// The virtual operations can be overridden by test doubles.
//
// Each frame (AnimationSystem, scaled time; nothing moves while the time scale is 0), layer by layer:
//   1. notifications owed from Play or activation: exit of the old state, then enter of the new one;
//   2. at most one transition (any-state transitions first): exit of the old state, enter of the new;
//   3. time advances; on a layer with a weight above 0 the clip's events in the time passed fire, in
//      time order, once per pass of their time (a long frame over several loops fires each once per
//      loop), and the clip's sprite frame is set on the object's SpriteRenderer;
//   4. update of the state playing, also on the frame it was entered.
// Exit-time transitions look at the normalized time reached by the previous frame.
class Animator : public Component {
  public:
    // Authored as "controller". May be assigned directly: the run-time state follows on next use, as
    // with SetController.
    const AnimatorController* controller = nullptr;

    Animator();
    ~Animator() override;

    // The one name-to-id function used everywhere names become ids (parameters, states, layers).
    static int StringToHash(std::string_view name);

    virtual void SetFloat(int id, float value);
    virtual void SetInteger(int id, int value);
    virtual void SetBool(int id, bool value);
    // Triggers latch until a transition consumes them or they are reset.
    virtual void SetTrigger(int id);
    virtual void ResetTrigger(int id);
    virtual float GetFloat(int id) const;
    virtual int GetInteger(int id) const;
    virtual bool GetBool(int id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    virtual int layerCount() const;
    virtual float GetLayerWeight(int layer) const;
    virtual void SetLayerWeight(int layer, float weight);

    virtual AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // True when `layer` has a state whose short-name or full-path hash is `stateHash`.
    virtual bool HasState(int layer, int stateHash) const;
    // Jumps to a state (layer -1: the first layer that has it) at a normalized time; the old state's exit
    // and the new state's enter are delivered by the next frame. An unknown state logs
    // "The animator does not have state: NAME" (the hash in decimal when only the hash is known) and
    // changes nothing.
    virtual void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // Swaps the controller asset at run time: states and parameters start as in a fresh animator, except
    // parameters that exist in both assets (same name and type) keep their values. Assets compare by
    // identity: swapping to the current asset does nothing. The old states get no exit notification.
    void SetController(const AnimatorController* asset);
    // Builds the run-time state for `asset` without swapping to it, so that a later swap (a weapon
    // change, say) takes nothing from the heap while the level runs. Null or already built: nothing.
    void Prepare(const AnimatorController* asset);

    // Seconds of one pass of a clip of the controller (by clip name), or 0 with an error line.
    float GetClipLength(std::string_view clipName) const;

    // Activation restarts the animator in its default states with default parameters and weights.
    void ResetForActivation() override;
    // Builds the run-time state as the object is made, so that a pooled copy's first outing (made and
    // put away inactive while the level loads) builds nothing.
    void OnCreate() override;
    void OnDestroyed() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // The state hooks of this animator (each animator has its own instances), of type T.
    template <class T>
    void GetStateHooks(std::vector<T*>& out) const {
        for (StateHook* h : hooks_)
            if (auto* t = dynamic_cast<T*>(h)) out.push_back(t);
    }

  protected:
    std::vector<StateHook*> hooks_;  // owned by the animator's run-time state

  private:
    friend class AnimationSystem;

    // One frame of `dt` scaled seconds (the animation system calls it).
    void Advance(float dt);
    bool StepLayer(int layer, float dt, std::uint32_t generation);
    bool DeliverPending(int layer, std::uint32_t generation);
    bool Interrupted(std::uint32_t generation) const;
    // The run-time state for `controller`, switched or built when the field changed; null without one.
    // Inline for the parameter writes a game makes every frame; the switch itself is out of line.
    AnimatorPlayback* Sync() { return controller == playing_ ? playback_ : Resync(); }
    AnimatorPlayback* Sync() const { return const_cast<Animator*>(this)->Sync(); }
    AnimatorPlayback* Resync();

    std::vector<std::unique_ptr<AnimatorPlayback>> playbacks_;  // one per controller this animator played
    AnimatorPlayback* playback_ = nullptr;                      // the one for `controller`
    const AnimatorController* playing_ = nullptr;               // playback_'s controller, or null
    std::uint32_t generation_ = 0;       // bumped by restarts and swaps, so a pass stops when one happens
    AnimationSystem* system_ = nullptr;  // while registered
    AnimationSystem* madeIn_ = nullptr;  // counted in since creation
};

}  // namespace platform
