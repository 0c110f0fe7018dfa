#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {

class AnimatorController;
class StateHook;

// What an animator reports about the state playing on one layer.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "LayerName.StateName"
    int shortNameHash = 0;  // hash of "StateName"
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end of the first loop, 2.5 halfway through the third
    float length = 0.0f;          // seconds of one pass at the state's speed
    bool loop = false;
};

// Plays an animation controller asset (data/animators/NAME.json) on its object: parameters, layers with
// weights, a state machine per layer, clip events that call operations by name on the object's
// components, and state hooks. Evaluated by the animation system between frame and late-frame hooks.
//
// Unknown state or parameter names are logged as errors and otherwise ignored; never a crash.
// The virtual operations can be overridden by test doubles.
class Animator : public Component {
public:
    const AnimatorController* controller = nullptr;  // authored as "controller"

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
    // Jumps to a state (layer -1: the first layer that has it); logs
    // "The animator does not have state: NAME" style errors for unknown states.
    virtual void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // Swaps the controller asset at run time: states and parameters start as in a fresh animator, except
    // parameters that exist in both assets keep their values. Assets compare by identity.
    void SetController(const AnimatorController* asset);

    // The state hooks of this animator (each animator has its own instances), of type T.
    template <class T>
    void GetStateHooks(std::vector<T*>& out) const {
        for (StateHook* h : hooks_)
            if (auto* t = dynamic_cast<T*>(h)) out.push_back(t);
    }

protected:
    std::vector<StateHook*> hooks_;  // owned by the animator's run-time state
};

}  // namespace platform
