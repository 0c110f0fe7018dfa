#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

// Shifts three groups of background scenery by the camera's movement since the previous frame: every
// group follows the camera vertically one to one, and horizontally by its own factor (0 stays put in the
// world, -1 stays put on screen, above 0 moves against the camera like near scenery).
class ParallaxController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::GameObject>> clouds;     // tagged "CloudLayer", found at start
    std::vector<platform::Ref<platform::GameObject>> nearHills;  // tagged "NearLayer", found at start
    std::vector<platform::Ref<platform::GameObject>> farHills;   // tagged "FarLayer", found at start
    float cloudLayerSpeedModifier = 0.0f;
    float nearHillLayerSpeedModifier = 0.0f;
    float farHillLayerSpeedModifier = 0.0f;
    platform::Ref<platform::Camera> myCamera;  // the main camera when not authored
    platform::Vec3 lastCamPos;                 // camera position at the previous frame

    void OnStart() override;
    void OnFrame() override;
    // Each object: x += layerSpeedModifier * xPosDiff, y -= yPosDiff (the diffs are last minus now).
    void adjustParallaxPositionsForArray(const std::vector<platform::Ref<platform::GameObject>>& layerArray,
                                         float layerSpeedModifier, float xPosDiff, float yPosDiff);
};
