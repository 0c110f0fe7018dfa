#pragma once
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/animator.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "zombies/behaviour_tree/bt.hpp"

namespace Ramora {
// Readable names in failure messages.
inline void PrintTo(BTState state, std::ostream* out) {
    *out << ToText(state);
}
}  // namespace Ramora

namespace bt_test {

using Ramora::BTState;
inline constexpr BTState F = BTState::Failure;
inline constexpr BTState S = BTState::Success;
inline constexpr BTState C = BTState::Continue;
inline constexpr BTState A = BTState::Abort;

// An animator whose states, current state per layer and hooks a test sets by hand, and which records the
// parameters the tree writes.
class FakeAnimator : public platform::Animator {
  public:
    void AddState(int layer, std::string_view name) { states_.insert({layer, StringToHash(name)}); }
    // Makes `name` the current state of `layer` (full path "Layer<N>.<name>").
    void Enter(int layer, std::string_view name, float normalizedTime = 0.0f);
    void AddHook(platform::StateHook& hook) { hooks_.push_back(&hook); }

    void SetTrigger(int id) override { triggers.push_back({id, true}); }
    void ResetTrigger(int id) override { triggers.push_back({id, false}); }
    void SetBool(int id, bool value) override { bools[id] = value; }
    platform::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const override;
    bool HasState(int layer, int stateHash) const override { return states_.count({layer, stateHash}) > 0; }

    std::vector<std::pair<int, bool>> triggers;  // (id, set) in call order
    std::map<int, bool> bools;

  private:
    std::set<std::pair<int, int>> states_;
    std::map<int, platform::AnimatorStateInfo> current_;
};

// A leaf that answers a script, one entry per tick (the last entry repeats), and counts its ticks.
class ScriptedNode : public Ramora::BTNode {
  public:
    explicit ScriptedNode(std::vector<BTState> script) : script_(std::move(script)) {}
    BTState Tick() override {
        const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(ticks), script_.size() - 1);
        ++ticks;
        return script_[i];
    }
    int ticks = 0;

  private:
    std::vector<BTState> script_;
};

// Owned scripted node plus a pointer to watch it after its parent took it.
struct Scripted {
    Ramora::Owned<ScriptedNode> node;
    ScriptedNode* probe;
};
inline Scripted Script(std::vector<BTState> script) {
    Ramora::Owned<ScriptedNode> node(new ScriptedNode(std::move(script)));
    ScriptedNode* probe = node.get();
    return {std::move(node), probe};
}

namespace {
// Test-case tables print as their case name in failure messages.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}
}  // namespace

// Ticks `node` `n` times and returns the answers.
std::vector<BTState> TickN(Ramora::BTNode& node, int n);

// The clock, the random generator and the factory every test builds its tree with.
class BehaviourTreeFixture : public ::testing::Test {
  protected:
    platform::Time clock;
    platform::Random random{20261223};
    Ramora::BT bt{clock, random};
};

}  // namespace bt_test
