/*
 * Registers ExplodeController for description, reusing what is described for BloodController.
 */
#include "combat/explode_controller.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(ExplodeController) {
    c.base<BloodController>();
}
