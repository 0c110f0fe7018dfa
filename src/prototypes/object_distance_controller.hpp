#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class MyEnemyController;

// Switches the scene's shooting enemies on while the soldier is alive and strictly within `distance`
// of them, and off otherwise. A dead enemy once switched off stays off.
class ObjectDistanceController : public platform::Component {
  public:
    float distance = 0.0f;  // activation radius around the soldier, metres (designer)
    std::vector<platform::Ref<MyEnemyController>> enemies;
    int count = 0;  // not read

    // Collects every MyEnemyController of the scene, switched off or not (they switch themselves off
    // at their own start).
    void OnStart() override;
    void OnFrame() override;
};
