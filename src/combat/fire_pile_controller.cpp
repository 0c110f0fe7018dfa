/*
 * Registers FirePileController for description, with no fields or operations.
 */
#include "combat/fire_pile_controller.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(FirePileController) {}
