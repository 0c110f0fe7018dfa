#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

// Sits on the soldier and publishes his world position once per frame, for zombies, the spawner, the
// helicopter, the item pointer and platforms. The value outlives the soldier and scene loads until a new
// soldier writes it; before any soldier has started it reads (0, 0, 0).
class PlayerPosition : public platform::Component {
  public:
    void OnStart() override;
    void OnLateFrame() override;
};
