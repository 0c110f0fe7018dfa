#pragma once
#include "platform/animation/state_hook.hpp"

// Marks attack states in the controller assets; it reacts to nothing.
class AttackBehavior : public platform::StateHook {};
