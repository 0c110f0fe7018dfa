#pragma once
#include "platform/core/component.hpp"

// The level's pool of player bullets.
class BulletPool : public platform::Component {};
