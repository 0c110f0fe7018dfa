#pragma once
#include <memory>
#include <utility>

namespace Ramora {

// The owning handle the BT factory hands out: a std::unique_ptr that also chains OpenBranch, so that a
// tree is written as nested calls and every node ends up owned by its parent:
//
//   auto tree = bt.Root().OpenBranch(bt.Sequence().OpenBranch(bt.Condition(isNear), bt.Call(approach)));
//
// Converts to std::unique_ptr<BTNode> (or to any base) wherever a child is expected.
template <class T>
class Owned : public std::unique_ptr<T> {
  public:
    using std::unique_ptr<T>::unique_ptr;
    Owned(std::unique_ptr<T>&& node) noexcept : std::unique_ptr<T>(std::move(node)) {}

    // Appends the children to the branch and hands the handle on (for nesting).
    template <class... Children>
    Owned OpenBranch(Children&&... children) && {
        this->get()->OpenBranch(std::forward<Children>(children)...);
        return std::move(*this);
    }
    // Appends the children to a branch kept in a variable; the handle keeps owning it.
    template <class... Children>
    Owned& OpenBranch(Children&&... children) & {
        this->get()->OpenBranch(std::forward<Children>(children)...);
        return *this;
    }
};

}  // namespace Ramora
