/*
 * Each method here allocates one node on the heap and returns it in an owning handle, so trees can
 * be written as nested calls. The arguments go on to the node's constructor, and the two decorator
 * factories also attach the child before they return. The clock goes only to the timed waits and
 * the random generator only to the random sequence. Nothing is ticked here, and the factory keeps
 * no record of the nodes it makes.
 */
#include "zombies/behaviour_tree/bt.hpp"

namespace Ramora {

namespace {
template <class T, class... Args>
Owned<T> Make(Args&&... args) {
    // Forwarding keeps rvalues as rvalues, so the callables, strings and weights moved in by the
    // methods below reach the constructor without a copy.
    return Owned<T>(new T(std::forward<Args>(args)...));
}
}  // namespace

Owned<Root> BT::Root() const {
    // Inside BT the plain name `Root` finds this method, not the class, hence the `Ramora::` here
    // and in the other methods named after their node. `Parallel` needs none, because its method
    // is called ParallelRoot.
    return Make<Ramora::Root>();
}
Owned<Parallel> BT::ParallelRoot() const {
    return Make<Parallel>();
}
Owned<Sequence> BT::Sequence() const {
    return Make<Ramora::Sequence>();
}
Owned<Selector> BT::Selector(bool /*shuffle*/) const {
    return Make<Ramora::Selector>();
}

Owned<Action> BT::RunCoroutine(StepSequenceFactory coroutine) const {
    return Make<Action>(std::move(coroutine));
}
Owned<Action> BT::Call(Operation fn) const {
    return Make<Action>(std::move(fn));
}
Owned<ConditionalBranch> BT::If(Predicate fn) const {
    return Make<ConditionalBranch>(std::move(fn));
}
Owned<While> BT::While(Predicate fn) const {
    return Make<Ramora::While>(std::move(fn));
}

Owned<ConditionDecorator> BT::ConditionDecorator(std::unique_ptr<BTNode> child, Predicate fn) const {
    auto node = Make<Ramora::ConditionDecorator>(std::move(fn));
    // Do() returns a plain pointer that owns nothing, so its result is dropped and the handle is
    // returned instead. A null child is accepted here; the decorator then fails on every tick.
    node->Do(std::move(child));
    return node;
}

Owned<Condition> BT::Condition(Predicate fn) const {
    return Make<Ramora::Condition>(std::move(fn));
}

Owned<UntilFail> BT::UntilFail(std::unique_ptr<BTNode> child) const {
    auto node = Make<Ramora::UntilFail>();
    node->Do(std::move(child));
    return node;
}

Owned<Repeat> BT::Repeat(int count) const {
    return Make<Ramora::Repeat>(count);
}
Owned<Wait> BT::Wait(float seconds) const {
    return Make<Ramora::Wait>(clock_, seconds);
}
Owned<WaitWithCondition> BT::WaitWithCondition(float seconds, bool condition) const {
    return Make<Ramora::WaitWithCondition>(clock_, seconds, condition);
}

Owned<Trigger> BT::Trigger(platform::Animator& animator, std::string_view name, bool set) const {
    return Make<Ramora::Trigger>(animator, name, set);
}
Owned<WaitForAnimatorState> BT::WaitForAnimatorState(platform::Animator& animator, std::string_view name,
                                                     int layer) const {
    return Make<Ramora::WaitForAnimatorState>(animator, name, layer);
}
Owned<SetBool> BT::SetBool(platform::Animator& animator, std::string_view name, bool value) const {
    return Make<Ramora::SetBool>(animator, name, value);
}
Owned<SetActive> BT::SetActive(platform::GameObject& object, bool active) const {
    return Make<Ramora::SetActive>(object, active);
}
Owned<WaitForAnimatorSignal> BT::WaitForAnimatorSignal(platform::Animator& animator, std::string_view name,
                                                       std::string_view state, int layer) const {
    // `state` arrives as the constructor's `signal` parameter, while `name` is the animator state.
    // The constructor may register the node's address with animator hooks; that address stays
    // valid when the handle is moved, because only the pointer changes hands.
    return Make<Ramora::WaitForAnimatorSignal>(animator, name, state, layer);
}
Owned<CheckAnimatorState> BT::CheckAnimatorState(platform::Animator& animator, std::string_view name,
                                                 int layer) const {
    return Make<Ramora::CheckAnimatorState>(animator, name, layer);
}
Owned<Terminate> BT::Terminate() const {
    return Make<Ramora::Terminate>();
}
Owned<Log> BT::Log(std::string msg) const {
    return Make<Ramora::Log>(std::move(msg));
}
Owned<RandomSequence> BT::RandomSequence(std::vector<int> weights) const {
    return Make<Ramora::RandomSequence>(random_, std::move(weights));
}

}  // namespace Ramora
