/*
 * Puts a single condition node under a selector at start and evaluates that selector on every
 * frame.
 */
#include "prototypes/enemy_behavior_tree.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(EnemyBehaviorTree) {}

void EnemyBehaviorTree::OnStart() {
    level_1 = std::make_unique<Selector>(level_1_nodes);
    deathState.Init();
    level_1_nodes.push_back(&deathState);
    fff = test{};
}

void EnemyBehaviorTree::OnFrame() {
    if (level_1) level_1->Evaluate();
}
