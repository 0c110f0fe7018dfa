/*
 * Registers the test helpers by name and does their logging. Registered operations are what
 * animation events call, and the registered label is what a controller's JSON can set. State hooks
 * write to the probe on the animator's object, while AnimWorld builds or loads controllers and
 * steps the world.
 */
#include "anim_probe.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(AnimProbe) {
    c.op("Blink", &AnimProbe::Blink);
    c.op("Shut", &AnimProbe::Shut);
    c.op("Say", &AnimProbe::Say);
}

EVAC_DESCRIBE(AnimProbeTwin) {
    c.op("Blink", &AnimProbeTwin::Blink);
}

EVAC_DESCRIBE(AnimProbeHook) {
    c.field("label", &AnimProbeHook::label);
}

// Matches whole lines only, so asking for "blink" does not count "blink 2".
int AnimProbe::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void AnimProbeHook::Note(platform::Animator& a, const char* what) {
    // Without a probe on the object the note is dropped, though OnStateUpdate still counts in
    // updates.
    if (auto* probe = a.GetComponent<AnimProbe>()) probe->lines.push_back(label + " " + what);
}
void AnimProbeHook::OnStateEnter(platform::Animator& a, const platform::AnimatorStateInfo&, int) {
    Note(a, "enter");
}
void AnimProbeHook::OnStateUpdate(platform::Animator& a, const platform::AnimatorStateInfo&, int) {
    ++updates;
    Note(a, "update");
}
void AnimProbeHook::OnStateExit(platform::Animator& a, const platform::AnimatorStateInfo&, int) {
    Note(a, "exit");
}

const platform::AnimatorController* AnimWorld::Make(const std::string& name, const std::string& json) {
    auto controller =
        platform::AnimatorController::FromJson(world.assets(), nlohmann::json::parse(json), "test:" + name);
    return world.assets().Put(name, std::move(controller));
}

const platform::AnimatorController* AnimWorld::Load(const std::string& name) {
    return world.assets().Get<platform::AnimatorController>(name);
}

void AnimWorld::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        world.Step(dt);
}
