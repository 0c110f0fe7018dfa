#pragma once
#include "zombies/behaviour_tree/branch.hpp"

namespace Ramora {

// The top of one behaviour: runs its children in order within a single tick until one is still running
// (Continue) or all have finished (Success, cursor back to 0). An Abort from below terminates it: from
// then on it answers Abort without ticking anything, until its Parallel resumes it.
class Root : public Block {
  public:
    // An empty root succeeds.
    BTState Tick() override;

    bool isTerminated = false;
};

}  // namespace Ramora
