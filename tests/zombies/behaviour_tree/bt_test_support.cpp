/*
 * Implements the fake animator's current states and the repeated tick, so tests can set a state by
 * name and compare a whole series of answers at once.
 */
#include "zombies/behaviour_tree/bt_test_support.hpp"

#include <string>

namespace bt_test {

void FakeAnimator::Enter(int layer, std::string_view name, float normalizedTime) {
    platform::AnimatorStateInfo info;
    info.shortNameHash = StringToHash(name);
    info.fullPathHash = StringToHash("Layer" + std::to_string(layer) + "." + std::string(name));
    info.normalizedTime = normalizedTime;
    current_[layer] = info;
}

platform::AnimatorStateInfo FakeAnimator::GetCurrentAnimatorStateInfo(int layer) const {
    const auto it = current_.find(layer);
    // A layer that was never entered reports a default state instead of failing.
    return it == current_.end() ? platform::AnimatorStateInfo{} : it->second;
}

std::vector<BTState> TickN(Ramora::BTNode& node, int n) {
    std::vector<BTState> out;
    for (int i = 0; i < n; ++i)
        out.push_back(node.Tick());
    return out;
}

}  // namespace bt_test
