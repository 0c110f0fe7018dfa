#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zombies/behaviour_tree/action.hpp"
#include "zombies/behaviour_tree/animator_nodes.hpp"
#include "zombies/behaviour_tree/blocks.hpp"
#include "zombies/behaviour_tree/decorators.hpp"
#include "zombies/behaviour_tree/leaves.hpp"
#include "zombies/behaviour_tree/owned.hpp"
#include "zombies/behaviour_tree/parallel.hpp"
#include "zombies/behaviour_tree/random_sequence.hpp"
#include "zombies/behaviour_tree/root.hpp"
#include "zombies/behaviour_tree/send_signal.hpp"
#include "zombies/behaviour_tree/sequence_selector.hpp"
#include "zombies/behaviour_tree/waits.hpp"

namespace platform {
class Animator;
class GameObject;
class Random;
struct Time;
}  // namespace platform

namespace Ramora {

// Makes the nodes of a tree. Every operation returns a new node; branches take their children with
// OpenBranch and own them:
//
//   Ramora::BT bt(world.time(), world.random());
//   auto tree = bt.ParallelRoot();
//   tree.OpenBranch(bt.Root().OpenBranch(bt.Sequence().OpenBranch(
//       bt.Condition([&] { return zombie.IsZombieDead(); }), bt.Call([&] { zombie.OnDead(); }),
//       bt.Terminate())));
//   ...
//   tree->Tick();  // once per frame
//
// The clock and the random generator are held by reference and must outlive every node made here.
class BT {
  public:
    // `clock.time` is the game time the waits count in (scaled seconds since start).
    BT(const platform::Time& clock, platform::Random& random) : clock_(clock), random_(random) {}

    Owned<Ramora::Root> Root() const;
    Owned<Ramora::Parallel> ParallelRoot() const;
    Owned<Ramora::Sequence> Sequence() const;
    // `shuffle` is accepted for the callers' sake and has no effect: the children keep the order in which
    // OpenBranch adds them, so a selector's priorities always read as written.
    Owned<Ramora::Selector> Selector(bool shuffle = false) const;
    // An Action in step form: each run ticks a new step sequence made by `coroutine`.
    Owned<Ramora::Action> RunCoroutine(StepSequenceFactory coroutine) const;
    Owned<Ramora::Action> Call(Operation fn) const;
    Owned<ConditionalBranch> If(Predicate fn) const;
    Owned<Ramora::While> While(Predicate fn) const;
    Owned<Ramora::ConditionDecorator> ConditionDecorator(std::unique_ptr<BTNode> child, Predicate fn) const;
    Owned<Ramora::Condition> Condition(Predicate fn) const;
    Owned<Ramora::UntilFail> UntilFail(std::unique_ptr<BTNode> child) const;
    Owned<Ramora::Repeat> Repeat(int count) const;
    Owned<Ramora::Wait> Wait(float seconds) const;
    Owned<Ramora::WaitWithCondition> WaitWithCondition(float seconds, bool condition) const;
    Owned<Ramora::Trigger> Trigger(platform::Animator& animator, std::string_view name,
                                   bool set = true) const;
    Owned<Ramora::WaitForAnimatorState> WaitForAnimatorState(platform::Animator& animator,
                                                             std::string_view name, int layer) const;
    Owned<Ramora::SetBool> SetBool(platform::Animator& animator, std::string_view name, bool value) const;
    Owned<Ramora::SetActive> SetActive(platform::GameObject& object, bool active) const;
    // Waits on `layer` state `name` for the SendSignal hooks whose `signal` is `state`.
    Owned<Ramora::WaitForAnimatorSignal> WaitForAnimatorSignal(platform::Animator& animator,
                                                               std::string_view name, std::string_view state,
                                                               int layer) const;
    Owned<Ramora::CheckAnimatorState> CheckAnimatorState(platform::Animator& animator, std::string_view name,
                                                         int layer) const;
    Owned<Ramora::Terminate> Terminate() const;
    Owned<Ramora::Log> Log(std::string msg) const;
    // Child i weighs weights[i], or 1 past the end of `weights` (so no weights: all equally likely).
    Owned<Ramora::RandomSequence> RandomSequence(std::vector<int> weights = {}) const;

  private:
    const platform::Time& clock_;
    platform::Random& random_;
};

}  // namespace Ramora
