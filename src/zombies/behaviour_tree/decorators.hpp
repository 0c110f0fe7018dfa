#pragma once
#include <memory>

#include "zombies/behaviour_tree/blocks.hpp"
#include "zombies/behaviour_tree/bt_node.hpp"

namespace Ramora {

// A node that wraps exactly one owned child and maps its result.
class Decorator : public BTNode {
  public:
    // Stores `node` as the child (replacing any previous one); returns this decorator.
    Decorator* Do(std::unique_ptr<BTNode> node);

    BTNode* Child() const { return child.get(); }

  protected:
    std::unique_ptr<BTNode> child;
};

// Runs its child while `condition` is false: a still-running child is cut short (Failure) as soon as the
// condition holds. Failure stays Failure; Success and Abort become Success. Fails without a child.
class ConditionDecorator : public Decorator {
  public:
    explicit ConditionDecorator(Predicate condition) : condition(std::move(condition)) {}
    BTState Tick() override;

    Predicate condition;
};

// Inverts a finished child: Success becomes Failure; Failure and Abort become Success; Continue stays.
// Fails without a child.
class UntilFail : public Decorator {
  public:
    BTState Tick() override;
};

}  // namespace Ramora
