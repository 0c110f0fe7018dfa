#pragma once
#include "combat/explode_pool.hpp"

// The fixed-size pool under the name the blood templates use; it adds nothing to ExplodePool.
class BloodPool : public ExplodePool {};
