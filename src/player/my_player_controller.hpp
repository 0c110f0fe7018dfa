#pragma once
#include "player/entity.hpp"

// The soldier.
class MyPlayerController : public Entity {};
