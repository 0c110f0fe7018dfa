#include "game/missions_manager.hpp"

#include <algorithm>

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(MissionsManager) {
    // Before the level controller, whose set-up reads curruntMission.
    c.order(-20);
    c.field("killedZombies", &MissionsManager::killedZombies);
    c.field("collectedExamples", &MissionsManager::collectedExamples);
    c.op("SetMissionText", &MissionsManager::SetMissionText);
}

void MissionsManager::OnStart() {
    GameManager& gm = GameManager::Instance();
    currLevel = gm.level;
    curruntMission = gm.GetCurrentMission();
    if (curruntMission) {
        rifleAmmoDropped = curruntMission->rifleAmmoCount;
        shootgunAmmoDropped = curruntMission->shootgunAmmoCount;
    }
}

void MissionsManager::SetMissionText() {}

void MissionsManager::IncrementKilledZombies() {
    if (ZombieMissionCompleted) return;
    const int goal = curruntMission ? curruntMission->killZombiesMission : 0;
    killedZombies = std::clamp(killedZombies + 1, 0, goal);
    if (killedZombies >= goal) ZombieMissionCompleted = true;
}
