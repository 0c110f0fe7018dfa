#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/core/component.hpp"
#include "platform/core/world.hpp"
#include "support/frames.hpp"

// A component whose operations animation events call; it writes every call and every state-hook
// notification of its object into `lines`, so a test reads the story in order.
class AnimProbe : public platform::Component {
  public:
    std::vector<std::string> lines;
    void Blink(int n) { lines.push_back("blink " + std::to_string(n)); }
    void Shut() { lines.push_back("shut"); }
    void Say(const std::string& text) { lines.push_back("say " + text); }
    int Count(const std::string& line) const;
};

// A second class with a "Blink" operation: an event reaches every component that has it.
class AnimProbeTwin : public platform::Component {
  public:
    int blinks = 0;
    void Blink(int) { ++blinks; }
};

// A state hook that reports to the AnimProbe on its animator's object as "LABEL enter|update|exit".
class AnimProbeHook : public platform::StateHook {
  public:
    std::string label = "hook";  // authored
    int updates = 0;
    void OnStateEnter(platform::Animator& a, const platform::AnimatorStateInfo&, int) override;
    void OnStateUpdate(platform::Animator& a, const platform::AnimatorStateInfo&, int) override;
    void OnStateExit(platform::Animator& a, const platform::AnimatorStateInfo&, int) override;

  private:
    void Note(platform::Animator& a, const char* what);
};

// A world with one object carrying an animator and a probe.
struct AnimWorld {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::GameObject* object = world.CreateObject("eye");
    platform::Animator* animator = object->AddComponent<platform::Animator>();
    AnimProbe* probe = object->AddComponent<AnimProbe>();

    // A controller made from JSON text in the test, registered in the world's library under `name`.
    const platform::AnimatorController* Make(const std::string& name, const std::string& json);
    const platform::AnimatorController* Load(const std::string& name);
    void Run(int frames, float dt = test_support::kFrameSeconds);
    int ShortHash(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash; }
    bool In(const char* state, int layer = 0) const {
        return ShortHash(layer) == platform::Animator::StringToHash(state);
    }
};
