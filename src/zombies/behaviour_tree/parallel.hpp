#pragma once
#include "zombies/behaviour_tree/branch.hpp"

namespace Ramora {

class Root;

// The top of a tree of several behaviours: every tick runs its children from the cursor to the last one,
// whatever they answer, and succeeds. When a child aborts, the Parallel terminates, rewinds every other
// child root and answers Abort, leaving the cursor on the aborting child; it then answers Abort without
// ticking anything until Resume(), and the first tick after that starts at the child that aborted.
//
// The tick accepts any node as a child; ResetChildren(Root*), Terminate() and Resume() expect every child
// to be a Root, log an error for one that is not, and skip it.
class Parallel : public Branch {
  public:
    // An empty parallel succeeds.
    BTState Tick() override;

    // The i-th child, 0 <= i < Children().size().
    BTNode* GetChild(int i) const { return children[static_cast<std::size_t>(i)].get(); }

    // The ordinary branch form: rewinds the cursors of the whole tree.
    using Branch::ResetChildren;
    // Rewinds every child root except `activeRoot` (which may be null). Not virtual, and not the same
    // operation as ResetChildren().
    void ResetChildren(const Root* activeRoot);

    // Sets the termination flag on every child root, then on this Parallel.
    void Terminate();
    // Clears the termination flag on every child root and on this Parallel. Cursors are left as they are.
    void Resume();

    bool isTerminated = false;

  private:
    Root* childRoot(std::size_t i, const char* operation) const;
};

}  // namespace Ramora
