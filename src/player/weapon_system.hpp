#pragma once
#include "platform/core/component.hpp"

// The soldier's weapons and ammunition.
class WeaponSystem : public platform::Component {};
