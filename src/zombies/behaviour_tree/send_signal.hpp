#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/state_hook.hpp"
#include "zombies/behaviour_tree/bt_node.hpp"

namespace Ramora {

// Runs until a SendSignal hook releases it, then succeeds once per release.
//
// Construction: when `layer` of the animator has the state `name`, the node is registered with every
// SendSignal hook of that animator whose `signal` is `signal`; otherwise it logs "The animator does not
// have state: NAME" (error) and is never released. The animator is not kept, but its hooks keep a pointer
// to the node: the tree must outlive the animator's playback.
class WaitForAnimatorSignal : public BTNode {
  public:
    WaitForAnimatorSignal(platform::Animator& animator, std::string_view name, std::string_view signal,
                          int layer);
    std::string ToString() const override;
    BTState Tick() override;

    bool isSet = false;  // released and not yet consumed
    std::string name;    // the animator state name
    int id;              // its hash
};

// A state hook (authored on animator states as "SendSignal" with `signal` and `time`) that releases the
// WaitForAnimatorSignal nodes listening to it once per entry into its state, on the first update whose
// normalized playback time reaches `time`. Leaving the state withdraws a release not yet consumed.
class SendSignal : public platform::StateHook {
  public:
    // Adds `node` to the listeners of every SendSignal hook of `animator` whose `signal` equals `name`;
    // logs "Signal does not exist in animator: NAME" (error) when there is none.
    static void Register(const platform::Animator& animator, std::string_view name,
                         WaitForAnimatorSignal& node);

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

    std::string signal;  // authored
    float time = 0.0f;   // authored; normalized playback time: 0 = start, 1 = end of the first loop
    bool fired = false;  // released during the current entry
    std::vector<WaitForAnimatorSignal*> listeners;  // not owned
};

}  // namespace Ramora
