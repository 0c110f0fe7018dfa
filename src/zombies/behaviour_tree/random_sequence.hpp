#pragma once
#include <string>
#include <vector>

#include "zombies/behaviour_tree/branch.hpp"

namespace platform {
class Random;
}

namespace Ramora {

// Runs one child, picked at random by weight, until it finishes; passes its result up and picks the next.
// Child i weighs givenWeights[i] when given, else 1 (negative weights count as 0). When every weight is 0 the
// pick is uniform; an empty random sequence fails.
class RandomSequence : public Block {
  public:
    RandomSequence(platform::Random& random, std::vector<int> weights);

    std::string ToString() const override;
    BTState Tick() override;
    using Branch::OpenBranch;
    // Extends the cumulative weights over the new children, then appends them.
    Branch* OpenBranch(NodeList children) override;

    std::vector<int> givenWeights;  // the weights given at construction (may be shorter than the children)
    std::vector<int> addedWeight;   // cumulative weights, one per child

  private:
    void PickNewChild();

    platform::Random* random_;
};

}  // namespace Ramora
