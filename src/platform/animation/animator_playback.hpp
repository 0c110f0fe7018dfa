#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"

namespace platform {

// The value of one parameter in one animator.
struct ParameterValue {
    int id = 0;
    ParameterType type = ParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;  // bools and triggers (a set trigger stays set until consumed or reset)
};

// Where one layer's state machine stands.
struct LayerPlayback {
    float weight = 1.0f;       // 0..1; at 0 the layer runs but neither fires events nor sets sprites
    int state = 0;             // index into the layer's states
    double time = 0.0;         // clip seconds played since the state was entered (speed applied, not wrapped)
    bool fresh = true;         // not advanced since entry: an event at the starting time still fires
    bool enterPending = true;  // the state's enter notifications are owed
    int exitState = -1;        // a state whose exit notifications are owed, or -1
    AnimatorStateInfo exitInfo;  // that state as it was when left
    std::uint32_t entries = 0;   // counts state changes, so a pass can notice one made by a callback
    // Set when the state's transitions were all found not ready at (entries, parameter version) below
    // and none of them waits for an exit time: until the state changes or a parameter their conditions
    // read takes a new value, none can become ready.
    bool quiet = false;
    std::uint32_t quietEntries = 0;
    std::uint64_t quietVersion = 0;
};

// The run-time state of one animator for one controller: parameter values, layer playback and the
// animator's own state-hook instances. Built once per (animator, controller) and kept while the
// animator lives, so swapping back to a controller used before allocates nothing.
class AnimatorPlayback {
  public:
    explicit AnimatorPlayback(const AnimatorController& controller);

    const AnimatorController& controller;
    std::vector<ParameterValue> parameters;  // in the controller's order
    std::vector<LayerPlayback> layers;
    std::vector<std::unique_ptr<StateHook>> hooks;  // every state's hooks, state by state
    std::vector<StateHook*> hookPointers;           // the same, for Animator::GetStateHooks

    // Parameters, weights and states as in a fresh animator; every layer owes its entry state's enter.
    void Restart();
    // For reading, or for writing followed by NoteWrite when the value changed.
    ParameterValue* FindParameter(int id) {
        const std::size_t mask = slotOfId_.size() - 1;
        for (std::size_t at = static_cast<std::uint32_t>(id) & mask;; at = (at + 1) & mask) {
            const int slot = slotOfId_[at];
            if (slot < 0) return nullptr;
            if (parameters[static_cast<std::size_t>(slot)].id == id)
                return &parameters[static_cast<std::size_t>(slot)];
        }
    }
    const ParameterValue* FindParameter(int id) const {
        return const_cast<AnimatorPlayback*>(this)->FindParameter(id);
    }
    // Moves `layer` to `state` at `normalizedTime`; the notifications are delivered by the next pass.
    void Switch(int layer, int state, float normalizedTime);
    // The transition to take now on `layer`, or null: any-state transitions first, then the state's own.
    const AnimatorTransition* ChooseTransition(int layer) const;
    // The same, skipping the conditions while the layer is known to be quiet (see LayerPlayback) and
    // noting when it becomes so: an idle state machine costs a comparison a frame.
    const AnimatorTransition* ChooseTransitionIfAny(int layer);
    // A parameter took a new value (conditions that read it may hold differently now).
    void NoteWrite(const ParameterValue& p) {
        stamps_[static_cast<std::size_t>(&p - parameters.data())] = ++version_;
    }
    void ConsumeTriggers(const AnimatorTransition& transition);
    float SpeedOf(int layer) const;  // the current state's effective playback factor, 0 or more
    AnimatorStateInfo Info(int layer) const;
    const AnimatorState& StateOf(int layer) const;
    // The hooks of a state, as [first, last) into `hookPointers`.
    std::pair<int, int> HooksOf(int layer, int state) const;

  private:
    bool Holds(const TransitionCondition& condition) const;
    bool Ready(const AnimatorTransition& transition, int layer) const;

    // Parameter ids to their places in `parameters`: an open-addressed table (a power of two at least
    // twice the count, -1 for empty), so that the setters called every frame find a parameter in about
    // one probe instead of a scan. Ids are name hashes and already spread.
    std::vector<int> slotOfId_;
    std::vector<int> firstStateSlot_;              // per layer: its first state's slot in `hookRanges_`
    std::vector<std::pair<int, int>> hookRanges_;  // per state slot
    std::vector<char> timed_;                      // per state slot: a transition from it has an exit time
    // Per state slot, [first, last) into `reads_`: the parameters its transitions' conditions read.
    std::vector<std::pair<int, int>> readRanges_;
    std::vector<int> reads_;
    std::uint64_t version_ = 0;          // counts parameter changes
    std::vector<std::uint64_t> stamps_;  // per parameter: the version of its last change
};

}  // namespace platform
