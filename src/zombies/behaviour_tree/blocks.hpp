#pragma once
#include <functional>
#include <string>

#include "zombies/behaviour_tree/branch.hpp"

namespace Ramora {

using Predicate = std::function<bool()>;
using Operation = std::function<void()>;

// If: tests its predicate, and when it holds runs its block (one child per tick) to the end before it
// looks at the predicate again. Fails at once when the predicate is false.
class ConditionalBranch : public Block {
  public:
    explicit ConditionalBranch(Predicate fn) : fn(std::move(fn)) {}
    std::string ToString() const override;
    BTState Tick() override;

    Predicate fn;
    bool tested = false;  // the predicate held and the block has not finished yet
};

// Runs its block while the predicate holds (always answering Continue); when it no longer holds, rewinds
// the block and fails.
class While : public Block {
  public:
    explicit While(Predicate fn) : fn(std::move(fn)) {}
    std::string ToString() const override;
    BTState Tick() override;

    Predicate fn;
};

// Runs its block `count` times, then succeeds and starts counting again. A count below 1 succeeds at
// once without ticking anything.
class Repeat : public Block {
  public:
    explicit Repeat(int count = 1) : count(count) {}
    std::string ToString() const override;
    BTState Tick() override;

    int count = 1;
    int currentCount = 0;  // whole runs of the block done so far
};

}  // namespace Ramora
