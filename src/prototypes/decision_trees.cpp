/*
 * Wires one test and its two leaves together at start, then runs the test from the root on every
 * frame.
 */
#include "prototypes/decision_trees.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(DecisionTrees) {
    using D = DecisionTrees;
    c.field("enemyIsVisible", &D::enemyIsVisible).field("enemyLess10maway", &D::enemyLess10maway);
    c.field("IsEnemtObflank", &D::IsEnemtObflank).field("IsEnemyaudible", &D::IsEnemyaudible);
}

using Node = DecisionTrees::DecisionTreeNode;

Node* DecisionTrees::FloatDecision::getBranch() {
    // With maxValue at its initial 5, the test 5 >= 4 holds and trueNode is the answer.
    return maxValue >= 4.0f ? trueNode : falseNode;
}

Node* DecisionTrees::EnemyIsNearDecision::makeDecision() {
    Node* branch = getBranch();
    // The chosen branch decides in turn, so deeper trees would resolve by the same recursion; a
    // leaf ends it by returning itself.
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
    _enemyIsNear = std::make_unique<EnemyIsNearDecision>();
    _trueDecision = std::make_unique<EnemyIsNearTrueDecision>();
    _falseDecision = std::make_unique<EnemyIsNearFalseDecision>();
    // The branches are plain pointers into nodes the component owns, so the leaves must live as
    // long as the test.
    _enemyIsNear->trueNode = _trueDecision.get();
    _enemyIsNear->falseNode = _falseDecision.get();
}

void DecisionTrees::OnFrame() {
    if (_enemyIsNear) _enemyIsNear->makeDecision();
}
