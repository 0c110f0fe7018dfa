#pragma once
#include <string>
#include <string_view>

#include "zombies/behaviour_tree/bt_node.hpp"

namespace platform {
class Animator;
}

namespace Ramora {

// The animator nodes hold the animator without owning it (it must outlive the tree) and hash parameter
// and state names once, at construction, with platform::Animator::StringToHash.

// Sets (or, with `set` false, resets) an animator trigger and succeeds.
class Trigger : public BTNode {
  public:
    Trigger(platform::Animator& animator, std::string_view name, bool set = true);
    std::string ToString() const override;
    BTState Tick() override;

    platform::Animator* animator;
    int id;                   // hashed parameter name
    std::string triggerName;  // the parameter name, for the debug text
    bool set = true;
};

// Sets an animator boolean and succeeds.
class SetBool : public BTNode {
  public:
    SetBool(platform::Animator& animator, std::string_view name, bool value);
    std::string ToString() const override;
    BTState Tick() override;

    platform::Animator* animator;
    int id;
    bool value;
    std::string triggerName;  // the parameter name
};

// Runs until the animator's current state on `layer` is `stateName` (by full-path or short-name hash).
// Construction logs "The animator does not have state: NAME" (error) when the layer has no such state;
// the node then never succeeds.
class WaitForAnimatorState : public BTNode {
  public:
    WaitForAnimatorState(platform::Animator& animator, std::string_view name, int layer);
    std::string ToString() const override;
    BTState Tick() override;

    platform::Animator* animator;
    int id;     // hashed state name
    int layer;  // animator layer index
    std::string stateName;

  protected:
    bool inState() const;
};

// Succeeds when the animator's current state on `layer` is `stateName`, else fails. Same construction
// check as WaitForAnimatorState.
class CheckAnimatorState : public WaitForAnimatorState {
  public:
    using WaitForAnimatorState::WaitForAnimatorState;
    BTState Tick() override;
};

namespace detail {
// Logs the missing-state error when `layer` of `animator` has no state with hash `id`; true when it has.
bool CheckStateExists(const platform::Animator& animator, int layer, int id, std::string_view name);
}  // namespace detail

}  // namespace Ramora
