// The two marker hooks have no behaviour; they are described so that controller assets can name them.
#include "platform/core/describe.hpp"
#include "zombies/attack_behavior.hpp"
#include "zombies/attack_type.hpp"

EVAC_DESCRIBE(AttackBehavior) {}
EVAC_DESCRIBE(AttackType) {}
