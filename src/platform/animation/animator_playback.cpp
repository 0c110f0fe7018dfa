/*
 * Runs the state machines of one animator: it flattens a controller into lookup tables, then keeps
 * parameter values and layer positions as transitions are chosen and taken. The constructor gives
 * every state one slot, counted across layers, which indexes its hooks, its exit-time flag and the
 * parameters its conditions read. In a frame, StepLayer asks ChooseTransitionIfAny for a
 * transition, passes it to ConsumeTriggers and then to Switch, which only records the owed
 * notifications. Two counters tie this together: version_ dates parameter changes, and each
 * layer's entries counts its state changes.
 */
#include "platform/animation/animator_playback.hpp"

#include <algorithm>

#include "platform/core/class_info.hpp"
#include "platform/core/load_context.hpp"

namespace platform {

// Holds a reference to the controller, which must therefore outlive this object and keep its
// parameters, layers and states in place, since the tables built here store indices into them.
AnimatorPlayback::AnimatorPlayback(const AnimatorController& c) : controller(c) {
    parameters.resize(c.parameters.size());
    stamps_.resize(c.parameters.size());
    std::size_t tableSize = 1;
    // Three parameters give 8 slots and none gives 1. At least one slot stays empty, which is what
    // ends a probe here and in FindParameter.
    while (tableSize < 2 * c.parameters.size())
        tableSize *= 2;
    slotOfId_.assign(tableSize, -1);
    const std::size_t mask = tableSize - 1;
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        // The unsigned cast turns a negative id into a valid index under the mask. FindParameter
        // must start and step the same way to reach what is stored here.
        std::size_t at = static_cast<std::uint32_t>(c.parameters[i].id) & mask;
        bool seen = false;  // a repeated id keeps its first place, as a scan would find it
        while (slotOfId_[at] >= 0 && !seen) {
            seen = c.parameters[static_cast<std::size_t>(slotOfId_[at])].id == c.parameters[i].id;
            if (!seen) at = (at + 1) & mask;
        }
        if (!seen) slotOfId_[at] = static_cast<int>(i);
    }
    layers.resize(c.layers.size());
    const CloneMap noObjects;
    const auto hasExitTime = [](const AnimatorTransition& t) { return t.hasExitTime; };
    for (const AnimatorLayer& layer : c.layers) {
        // hookRanges_, timed_ and readRanges_ each grow by one entry per state, so this one slot
        // number serves all three.
        firstStateSlot_.push_back(static_cast<int>(hookRanges_.size()));
        const bool anyStateTimed = std::any_of(layer.anyState.begin(), layer.anyState.end(), hasExitTime);
        for (const AnimatorState& state : layer.states) {
            // Any-state transitions are tested from every state, so a single one with an exit time
            // marks the whole layer as timed.
            timed_.push_back(anyStateTimed ||
                             std::any_of(state.transitions.begin(), state.transitions.end(), hasExitTime));
            const int firstRead = static_cast<int>(reads_.size());
            // Duplicates are looked for from firstRead on, within this state's own range; other
            // states list the same parameter again.
            const auto noteReads = [&](const std::vector<AnimatorTransition>& transitions) {
                for (const AnimatorTransition& t : transitions)
                    for (const TransitionCondition& condition : t.conditions)
                        if (std::find(reads_.begin() + firstRead, reads_.end(), condition.parameter) ==
                            reads_.end())
                            reads_.push_back(condition.parameter);
            };
            noteReads(layer.anyState);
            noteReads(state.transitions);
            readRanges_.emplace_back(firstRead, static_cast<int>(reads_.size()));
            const int first = static_cast<int>(hooks.size());
            for (const StateHookDescription& description : state.hooks) {
                std::unique_ptr<StateHook> hook = description.type->makeStateHook();
                description.type->CopyFields(description.prototype.get(), hook.get(), noObjects);
                hookPointers.push_back(hook.get());
                hooks.push_back(std::move(hook));
            }
            hookRanges_.emplace_back(first, static_cast<int>(hooks.size()));
        }
    }
    Restart();
}

void AnimatorPlayback::Restart() {
    ++version_;
    std::fill(stamps_.begin(), stamps_.end(), version_);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = controller.parameters[i];
        parameters[i] = {p.id, p.type, p.defaultFloat, p.defaultInt,
                         p.type == ParameterType::Bool && p.defaultBool};
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        LayerPlayback& l = layers[i];
        // The count survives the reset and moves on, so a StepLayer pass interrupted by a restart
        // from a callback still sees that its layer changed.
        const std::uint32_t entries = l.entries;
        l = LayerPlayback{};
        l.weight = controller.layers[i].defaultWeight;
        l.state = controller.layers[i].entryState;
        l.entries = entries + 1;
    }
}

const AnimatorState& AnimatorPlayback::StateOf(int layer) const {
    return controller.layers[layer].states[layers[layer].state];
}

void AnimatorPlayback::Switch(int layer, int state, float normalizedTime) {
    LayerPlayback& l = layers[layer];
    // A state that was never announced owes no exit; an exit still owed from an earlier switch stays.
    if (!l.enterPending) {
        l.exitState = l.state;
        // Taken before state and time are overwritten, because Info reads both from the layer.
        l.exitInfo = Info(layer);
    }
    l.state = state;
    // StateOf already returns the new state here: 0.5 into a 2 s clip starts at 1 s. Negative
    // starts become 0.
    l.time = static_cast<double>(std::max(normalizedTime, 0.0f)) * StateOf(layer).clipLength();
    l.fresh = true;
    l.enterPending = true;
    ++l.entries;
}

float AnimatorPlayback::SpeedOf(int layer) const {
    const AnimatorState& s = StateOf(layer);
    float speed = s.speed;
    if (s.speedParameter >= 0) speed *= parameters[s.speedParameter].f;
    // A negative product counts as 0, so layer time never runs backwards.
    return std::max(speed, 0.0f);
}

AnimatorStateInfo AnimatorPlayback::Info(int layer) const {
    const AnimatorState& s = StateOf(layer);
    const float length = s.clipLength();
    const float speed = SpeedOf(layer);
    AnimatorStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    // Not wrapped: 3 s into a 2 s clip gives 1.5, looping or not.
    info.normalizedTime = static_cast<float>(layers[layer].time / length);
    // A 2 s clip at speed 0.5 reports 4 s; at speed 0 the plain clip length avoids a division by
    // zero.
    info.length = speed > 0.0f ? length / speed : length;
    info.loop = s.loop;
    return info;
}

std::pair<int, int> AnimatorPlayback::HooksOf(int layer, int state) const {
    return hookRanges_[firstStateSlot_[layer] + state];
}

bool AnimatorPlayback::Holds(const TransitionCondition& c) const {
    const ParameterValue& p = parameters[c.parameter];
    const float value = p.type == ParameterType::Float ? p.f : static_cast<float>(p.i);
    switch (c.mode) {
        case ConditionMode::Greater:
            return value > c.threshold;
        case ConditionMode::Less:
            return value < c.threshold;
        case ConditionMode::Equals:
            // The threshold is a float, cut to a whole number before comparing.
            return p.i == static_cast<int>(c.threshold);
        case ConditionMode::NotEqual:
            return p.i != static_cast<int>(c.threshold);
        case ConditionMode::If:
            return p.b;
        case ConditionMode::IfNot:
            return !p.b;
    }
    return false;
}

// An empty condition list passes, so a transition with neither conditions nor an exit time is
// ready at once.
bool AnimatorPlayback::Ready(const AnimatorTransition& t, int layer) const {
    // Both tests are pure; the parameter conditions are the cheaper and fail more often, so they go first.
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const TransitionCondition& c) { return Holds(c); }))
        return false;
    // Normalized time keeps growing across loops, so an exit time of 0.9 is still met at 1.2.
    return !t.hasExitTime || !(Info(layer).normalizedTime < t.exitTime);
}

const AnimatorTransition* AnimatorPlayback::ChooseTransition(int layer) const {
    const AnimatorLayer& description = controller.layers[layer];
    const int current = layers[layer].state;
    for (const AnimatorTransition& t : description.anyState) {
        // Without this skip, a condition that stays true would re-enter the current state every
        // frame.
        if (!t.canTransitionToSelf && t.destination == current) continue;
        if (Ready(t, layer)) return &t;
    }
    for (const AnimatorTransition& t : description.states[current].transitions)
        if (Ready(t, layer)) return &t;
    return nullptr;
}

const AnimatorTransition* AnimatorPlayback::ChooseTransitionIfAny(int layer) {
    LayerPlayback& l = layers[layer];
    const std::size_t slot = static_cast<std::size_t>(firstStateSlot_[layer] + l.state);
    // A differing entry count means the quiet mark belongs to an earlier stay in some state and
    // proves nothing now.
    if (l.quiet && l.quietEntries == l.entries) {
        bool changed = false;
        const auto [first, last] = readRanges_[slot];
        // With quietVersion 7, a later write to a listed parameter stamps it 8 or more and forces
        // a new search; writes to unlisted ones don't.
        for (int i = first; i < last && !changed; ++i)
            changed = stamps_[static_cast<std::size_t>(reads_[static_cast<std::size_t>(i)])] > l.quietVersion;
        if (!changed) return nullptr;
    }
    const AnimatorTransition* t = ChooseTransition(layer);
    // A timed state is never quiet, since the passing of time alone can make its transition ready.
    l.quiet = !t && !timed_[slot];
    l.quietEntries = l.entries;
    l.quietVersion = version_;
    return t;
}

void AnimatorPlayback::ConsumeTriggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions) {
        ParameterValue& p = parameters[c.parameter];
        // Bools stay set. A trigger named by two conditions is cleared and noted once.
        if (p.type == ParameterType::Trigger && p.b) {
            p.b = false;
            // Layers stepped later see the trigger unset, and the new stamp wakes quiet ones whose
            // conditions read it.
            NoteWrite(p);
        }
    }
}

}  // namespace platform
