/*
 * Draws a child by weight through a table of running sums. OpenBranch extends the table in step
 * with the children, PickNewChild searches it, and Tick runs the picked child until it finishes
 * and then draws again.
 */
#include "zombies/behaviour_tree/random_sequence.hpp"

#include <algorithm>

#include "platform/core/random.hpp"

namespace Ramora {

RandomSequence::RandomSequence(platform::Random& random, std::vector<int> weights)
    : givenWeights(std::move(weights)), random_(&random) {
    activeChild = -1;  // nothing picked yet
}

std::string RandomSequence::ToString() const {
    return "Random Sequence : " + std::to_string(activeChild) + "/" + std::to_string(children.size());
}

Branch* RandomSequence::OpenBranch(NodeList list) {
    // Indexed over all children, so that a second OpenBranch continues the weights where the first ended.
    addedWeight.reserve(children.size() + list.size());
    for (std::size_t i = children.size(); i < children.size() + list.size(); ++i) {
        // With given weights {2, -1} and three children, the weights become 2, 0, 1 and the sums
        // 2, 2, 3.
        const int weight = i < givenWeights.size() ? std::max(givenWeights[i], 0) : 1;
        addedWeight.push_back((addedWeight.empty() ? 0 : addedWeight.back()) + weight);
    }
    return Branch::OpenBranch(std::move(list));
}

void RandomSequence::PickNewChild() {
    if (children.empty()) return;
    const int total = addedWeight.back();
    // Without this case no sum would exceed the draw, and the search would return an index past
    // the last child.
    if (total <= 0) {
        activeChild = random_->Range(0, childCount());
        return;
    }
    const int r = random_->Range(0, total);
    // Finds the first sum greater than r. With sums 2, 2, 3, a draw of 0 or 1 gives child 0 and 2
    // gives child 2; the zero-weight child 1 is skipped.
    activeChild =
        static_cast<int>(std::upper_bound(addedWeight.begin(), addedWeight.end(), r) - addedWeight.begin());
}

BTState RandomSequence::Tick() {
    if (children.empty()) return BTState::Failure;
    if (activeChild == -1) PickNewChild();
    const BTState result = children[activeChild]->Tick();
    if (result == BTState::Continue) return BTState::Continue;
    // Drawn before returning, so the cursor already names the next child, which may be the same
    // one again.
    PickNewChild();
    return result;
}

}  // namespace Ramora
