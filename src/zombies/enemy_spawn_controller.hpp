#pragma once
#include "platform/core/component.hpp"

// Releases zombies from the level's spawn points.
class EnemySpawnController : public platform::Component {};
