#pragma once
#include "platform/core/component.hpp"

class Mission;

// Follows the level's goals. Sits on the level controller's object; its start hook runs before the
// level set-up, which reads the mission it picks.
class MissionsManager : public platform::Component {
  public:
    const Mission* curruntMission = nullptr;
    int killedZombies = 0;
    int collectedExamples = 0;
    int rifleAmmoDropped = 0;
    int shootgunAmmoDropped = 0;
    bool ZombieMissionCompleted = false;
    bool ExapleMissionCompleted = false;
    bool EvacPointMissionCompleted = false;
    int currLevel = 0;

    void OnStart() override;
    void SetMissionText();
    // One zombie killed: counts up to the mission's goal and marks the goal complete when reached.
    void IncrementKilledZombies();
};
