/*
 * Registers BloodPool for description, reusing the fields described for ExplodePool.
 */
#include "combat/blood_pool.hpp"

#include "platform/core/describe.hpp"

EVAC_DESCRIBE(BloodPool) {
    c.base<ExplodePool>();
}
