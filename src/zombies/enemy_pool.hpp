#pragma once
#include "platform/core/component.hpp"

// The level's pool of zombies.
class EnemyPool : public platform::Component {};
