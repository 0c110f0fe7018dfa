// One frame of an animator: owed notifications, a transition, time and clip events, update notifications.
#include <algorithm>
#include <cmath>

#include "platform/animation/animation_event_call.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_playback.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace platform {

namespace {
// A frame longer than this many passes of a looping clip fires the events of the first ones only.
constexpr double kMaxLoopsPerFrame = 1000.0;
}  // namespace

bool Animator::Interrupted(std::uint32_t generation) const {
    return generation != generation_ || !isActiveAndEnabled();
}

void Animator::Advance(float dt) {
    if (!(dt > 0.0f)) return;  // a time scale of 0 holds every animator where it is
    AnimatorPlayback* p = Sync();
    if (!p) return;
    const std::uint32_t generation = generation_;
    for (int layer = 0; layer < static_cast<int>(p->layers.size()); ++layer)
        if (!StepLayer(layer, dt, generation)) return;
}

bool Animator::DeliverPending(int layer, std::uint32_t generation) {
    AnimatorPlayback& p = *playback_;
    LayerPlayback& l = p.layers[layer];
    // Bounded: a hook that keeps switching states is left to the next frame.
    for (int round = 0; round < 8 && (l.exitState >= 0 || l.enterPending); ++round) {
        if (l.exitState >= 0) {
            const int state = l.exitState;
            const AnimatorStateInfo info = l.exitInfo;
            l.exitState = -1;
            const auto [first, last] = p.HooksOf(layer, state);
            for (int h = first; h < last; ++h) {
                p.hookPointers[h]->OnStateExit(*this, info, layer);
                if (Interrupted(generation)) return false;
            }
        } else {
            l.enterPending = false;
            const int state = l.state;
            const AnimatorStateInfo info = p.Info(layer);
            const auto [first, last] = p.HooksOf(layer, state);
            for (int h = first; h < last; ++h) {
                p.hookPointers[h]->OnStateEnter(*this, info, layer);
                if (Interrupted(generation)) return false;
            }
        }
    }
    return true;
}

bool Animator::StepLayer(int layer, float dt, std::uint32_t generation) {
    AnimatorPlayback& p = *playback_;
    LayerPlayback& l = p.layers[layer];
    if (!DeliverPending(layer, generation)) return false;
    if (const AnimatorTransition* t = p.ChooseTransitionIfAny(layer)) {
        p.ConsumeTriggers(*t);
        p.Switch(layer, t->destination, 0.0f);
        if (!DeliverPending(layer, generation)) return false;
    }
    if (l.enterPending) return true;  // still switching: this layer resumes next frame

    const std::uint32_t entries = l.entries;
    const AnimatorState& state = p.StateOf(layer);
    const double t0 = l.time;
    const double t1 = t0 + static_cast<double>(dt) * static_cast<double>(p.SpeedOf(layer));
    const bool fresh = l.fresh;
    l.time = t1;
    l.fresh = false;

    if (l.weight > 0.0f && state.clip) {
        const AnimationClip& clip = *state.clip;
        const double length = clip.length;
        if (!clip.frames.empty()) {
            const double clipTime = state.loop ? std::fmod(t1, length) : std::min(t1, length);
            if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
                renderer->sprite = clip.FrameAt(static_cast<float>(clipTime));
        }
        // Events whose time lies in (t0, t1], or [t0, t1] on the first pass after entry, counted on the
        // unwrapped timeline so that every loop passes each event once.
        auto inWindow = [&](double at) { return (fresh ? at >= t0 : at > t0) && at <= t1; };
        const double firstLoop = state.loop ? std::floor(t0 / length) : 0.0;
        const double lastLoop =
            state.loop ? std::min(std::floor(t1 / length), firstLoop + kMaxLoopsPerFrame) : 0.0;
        for (double k = firstLoop; k <= lastLoop; k += 1.0) {
            for (const AnimationEvent& event : clip.events) {
                const double at = k * length + static_cast<double>(event.time);
                if (!inWindow(at)) continue;
                CallAnimationEvent(gameObject(), event, clip.name);
                if (Interrupted(generation)) return false;
                if (l.entries != entries) return true;  // the event moved the layer to another state
            }
        }
    }

    const auto [first, last] = p.HooksOf(layer, l.state);
    if (first == last) return true;
    const AnimatorStateInfo info = p.Info(layer);
    for (int h = first; h < last; ++h) {
        p.hookPointers[h]->OnStateUpdate(*this, info, layer);
        if (Interrupted(generation)) return false;
        if (l.entries != entries) break;
    }
    return true;
}

}  // namespace platform
