#include "zombies/enemy_behavior.hpp"

#include "platform/core/describe.hpp"
#include "prototypes/my_enemy_controller.hpp"

EVAC_DESCRIBE(EnemyBehavior) {
    c.field("debug", &EnemyBehavior::debug);
}

EnemyBehavior::EnemyBehavior() : aiRoot(std::make_unique<Ramora::Parallel>()) {}

EnemyBehavior::~EnemyBehavior() = default;

void EnemyBehavior::OnStart() {
    enemy = GetComponent<MyEnemyController>();
    LoadBehavior();
}

void EnemyBehavior::OnFrame() {
    if (debug) debugInfo.clear();
    aiRoot->Tick();
}
