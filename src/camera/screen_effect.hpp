#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The streak generator: every `delay` seconds it takes the first free streak of its list (an inactive
// object with a ScreenLane) and starts it at `spawnPos`. When every streak is out, that turn places none.
class ScreenEffect : public platform::Component {
  public:
    int laneCount = 0;              // authored, unused: the list is what counts
    platform::Template lanePrefab;  // authored, unused
    std::vector<platform::Ref<platform::GameObject>> laneList;
    float delay = 0.0f;                            // seconds between two streaks
    platform::Ref<platform::GameObject> spawnPos;  // where streaks start

    void OnStart() override;
    // The first streak not active in the hierarchy, activated; null when all are out.
    platform::GameObject* getLane();
    platform::Routine DoLaneEffect();
};
