#pragma once
#include "combat/blood_controller.hpp"

// The blast and impact items' controller: a BloodController under its own name for the templates.
class ExplodeController : public BloodController {};
