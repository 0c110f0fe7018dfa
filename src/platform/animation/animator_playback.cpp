#include "platform/animation/animator_playback.hpp"

#include <algorithm>

#include "platform/core/class_info.hpp"
#include "platform/core/load_context.hpp"

namespace platform {

AnimatorPlayback::AnimatorPlayback(const AnimatorController& c) : controller(c) {
    parameters.resize(c.parameters.size());
    layers.resize(c.layers.size());
    const CloneMap noObjects;
    for (const AnimatorLayer& layer : c.layers) {
        firstStateSlot_.push_back(static_cast<int>(hookRanges_.size()));
        for (const AnimatorState& state : layer.states) {
            const int first = static_cast<int>(hooks.size());
            for (const StateHookSpec& spec : state.hooks) {
                std::unique_ptr<StateHook> hook = spec.type->makeStateHook();
                spec.type->CopyFields(spec.prototype.get(), hook.get(), noObjects);
                hookPointers.push_back(hook.get());
                hooks.push_back(std::move(hook));
            }
            hookRanges_.emplace_back(first, static_cast<int>(hooks.size()));
        }
    }
    Restart();
}

void AnimatorPlayback::Restart() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = controller.parameters[i];
        parameters[i] = {p.id, p.type, p.defaultFloat, p.defaultInt,
                         p.type == ParameterType::Bool && p.defaultBool};
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        LayerPlayback& l = layers[i];
        const std::uint32_t entries = l.entries;
        l = LayerPlayback{};
        l.weight = controller.layers[i].defaultWeight;
        l.state = controller.layers[i].entryState;
        l.entries = entries + 1;
    }
}

ParameterValue* AnimatorPlayback::FindParameter(int id) {
    for (ParameterValue& p : parameters)
        if (p.id == id) return &p;
    return nullptr;
}

const ParameterValue* AnimatorPlayback::FindParameter(int id) const {
    return const_cast<AnimatorPlayback*>(this)->FindParameter(id);
}

const AnimatorState& AnimatorPlayback::StateOf(int layer) const {
    return controller.layers[layer].states[layers[layer].state];
}

void AnimatorPlayback::Switch(int layer, int state, float normalizedTime) {
    LayerPlayback& l = layers[layer];
    // A state that was never announced owes no exit; an exit still owed from an earlier switch stays.
    if (!l.enterPending) {
        l.exitState = l.state;
        l.exitInfo = Info(layer);
    }
    l.state = state;
    l.time = static_cast<double>(std::max(normalizedTime, 0.0f)) * StateOf(layer).clipLength();
    l.fresh = true;
    l.enterPending = true;
    ++l.entries;
}

float AnimatorPlayback::SpeedOf(int layer) const {
    const AnimatorState& s = StateOf(layer);
    float speed = s.speed;
    if (s.speedParameter >= 0) speed *= parameters[s.speedParameter].f;
    return std::max(speed, 0.0f);
}

AnimatorStateInfo AnimatorPlayback::Info(int layer) const {
    const AnimatorState& s = StateOf(layer);
    const float length = s.clipLength();
    const float speed = SpeedOf(layer);
    AnimatorStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = static_cast<float>(layers[layer].time / length);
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

bool AnimatorPlayback::Ready(const AnimatorTransition& t, int layer) const {
    if (t.hasExitTime && Info(layer).normalizedTime < t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const TransitionCondition& c) { return Holds(c); });
}

const AnimatorTransition* AnimatorPlayback::ChooseTransition(int layer) const {
    const AnimatorLayer& spec = controller.layers[layer];
    const int current = layers[layer].state;
    for (const AnimatorTransition& t : spec.anyState) {
        if (!t.canTransitionToSelf && t.destination == current) continue;
        if (Ready(t, layer)) return &t;
    }
    for (const AnimatorTransition& t : spec.states[current].transitions)
        if (Ready(t, layer)) return &t;
    return nullptr;
}

void AnimatorPlayback::ConsumeTriggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions)
        if (parameters[c.parameter].type == ParameterType::Trigger) parameters[c.parameter].b = false;
}

}  // namespace platform
