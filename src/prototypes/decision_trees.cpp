/*
 * Builds a tree of one test and two leaves at start and walks it each frame. A test passes the
 * call on to the branch it picks, and a leaf ends the walk by logging and returning itself.
 */
#include "prototypes/decision_trees.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(DecisionTrees) {
    using D = DecisionTrees;
    c.field("enemyIsVisible", &D::enemyIsVisible).field("enemyLess10mAway", &D::enemyLess10mAway);
    c.field("isEnemyOnFlank", &D::isEnemyOnFlank).field("isEnemyAudible", &D::isEnemyAudible);
}

using Node = DecisionTrees::DecisionTreeNode;

Node* DecisionTrees::FloatDecision::getBranch() {
    // maxValue stays at its initial 5, so 5 >= 4 holds and trueNode is picked.
    return maxValue >= 4.0f ? trueNode : falseNode;
}

Node* DecisionTrees::EnemyIsNearDecision::makeDecision() {
    Node* branch = getBranch();
    return branch ? branch->makeDecision() : nullptr;
}

Node* DecisionTrees::EnemyIsNearTrueDecision::makeDecision() {
    platform::Log::Info("EnemyIsNearTrueDecision");
    return this;
}

Node* DecisionTrees::EnemyIsNearFalseDecision::makeDecision() {
    platform::Log::Info("EnemyIsNearFalseDecision");
    return this;
}

void DecisionTrees::OnStart() {
    enemyIsNear = std::make_unique<EnemyIsNearDecision>();
    trueDecision = std::make_unique<EnemyIsNearTrueDecision>();
    falseDecision = std::make_unique<EnemyIsNearFalseDecision>();
    // The links are plain pointers; the component's unique_ptr members own the leaves and must
    // keep them while the test points to them.
    enemyIsNear->trueNode = trueDecision.get();
    enemyIsNear->falseNode = falseDecision.get();
}

void DecisionTrees::OnFrame() {
    // The returned leaf is dropped; the log line is the only effect.
    if (enemyIsNear) enemyIsNear->makeDecision();
}
