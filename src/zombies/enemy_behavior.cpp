/*
 * Creates the tree's top node at construction, fills it at start and ticks it each frame.
 */
#include "zombies/enemy_behavior.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(EnemyBehavior) {
    c.field("debug", &EnemyBehavior::debug);
}

EnemyBehavior::EnemyBehavior() : aiRoot(std::make_unique<Ramora::Parallel>()) {}

EnemyBehavior::~EnemyBehavior() = default;

void EnemyBehavior::OnStart() {
    LoadBehavior();
}

void EnemyBehavior::OnFrame() {
    if (debug) debugInfo.clear();
    // Without children this tick simply succeeds.
    aiRoot->Tick();
}
