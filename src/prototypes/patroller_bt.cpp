/*
 * Builds the patroller's tree on aiRoot; the check for existing children keeps a second
 * LoadBehavior from adding the branch again.
 */
#include "prototypes/patroller_bt.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "zombies/behaviour_tree/bt.hpp"

EVAC_DESCRIBE(PatrollerBT) {
    c.base<EnemyBehavior>();
}

void PatrollerBT::LoadBehavior() {
    if (!aiRoot->Children().empty()) return;
    Ramora::BT bt(world().time(), world().random());
    aiRoot->OpenBranch(bt.Selector(false));
}
