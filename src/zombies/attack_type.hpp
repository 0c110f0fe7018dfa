#pragma once
#include "platform/animation/state_hook.hpp"

// Marks the states that choose between the attack variants; it reacts to nothing.
class AttackType : public platform::StateHook {};
