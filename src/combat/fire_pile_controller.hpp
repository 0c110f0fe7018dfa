#pragma once
#include "platform/core/component.hpp"

// Marks a burning pile (a pooled part group of type fire); its looks and any harm are level data.
class FirePileController : public platform::Component {};
