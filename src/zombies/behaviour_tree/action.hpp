#pragma once
#include <functional>
#include <string>

#include "zombies/behaviour_tree/blocks.hpp"
#include "zombies/behaviour_tree/bt_node.hpp"
#include "zombies/behaviour_tree/step_sequence.hpp"

namespace Ramora {

using StepSequenceFactory = std::function<StepSequence()>;

// A leaf that does something. Call form: calls `fn` and succeeds. Step form: runs a step sequence made by
// `coroutineFactory`, one step per tick: Continue keeps it running; another value, or its end (Success),
// finishes it and the next tick starts a new one.
class Action : public BTNode {
  public:
    explicit Action(Operation fn) : fn(std::move(fn)) {}
    explicit Action(StepSequenceFactory factory) : coroutineFactory(std::move(factory)) {}

    std::string ToString() const override;
    BTState Tick() override;

    Operation fn;
    StepSequenceFactory coroutineFactory;
    StepSequence coroutine;  // the step sequence in progress, if any
};

// Succeeds when its predicate holds, else fails.
class Condition : public BTNode {
  public:
    explicit Condition(Predicate fn) : fn(std::move(fn)) {}
    std::string ToString() const override;
    BTState Tick() override;

    Predicate fn;
};

}  // namespace Ramora
