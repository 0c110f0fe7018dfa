/*
 * Hangs one condition node under a selector, which keeps a reference to the list and so sees later
 * pushes.
 */
#include "prototypes/enemy_behavior_tree.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(EnemyBehaviorTree) {}

void EnemyBehaviorTree::OnStart() {
    level1 = std::make_unique<Selector>(level1Nodes_);
    deathState.Init();
    level1Nodes_.push_back(&deathState);
    fff = test{};
}

void EnemyBehaviorTree::OnFrame() {
    if (level1) level1->Evaluate();
}
