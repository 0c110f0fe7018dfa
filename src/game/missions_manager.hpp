#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform
class Mission;

// Follows the level's goals: kills and virus samples against the mission, their counters on the
// heads-up display, and the rifle and shotgun airdrops the level still grants with their counter. Sits
// on the level controller's object; its start hook runs before the level set-up, which reads the mission
// it picks.
class MissionsManager : public platform::Component {
  public:
    const Mission* currentMission = nullptr;
    // The scene's own mission, for a level outside the game manager's list (a generated one); without
    // it the level plays the game manager's mission of the selected level (designer).
    const Mission* ownMission = nullptr;
    platform::Ref<platform::Text> killZombieCountScreen;       // found at start: tag "KillZombieText"
    platform::Ref<platform::Text> collectExamplesCountScreen;  // found at start: tag "SampleText"
    platform::Ref<platform::Text> dropCountScreenText;         // found at start: tag "DropText"
    platform::Ref<platform::Image> dropCountScreenImage;       // found at start: tag "DropCountScreenImage"
    platform::Ref<platform::Image> zombieMissionImage;         // authored; nothing reads it
    const platform::Sprite* shotgunSprite = nullptr;           // drop counter picture (designer)
    const platform::Sprite* rifleSprite = nullptr;             // drop counter picture (designer)
    int killedZombies = 0;                                     // never above the goal
    int collectedExamples = 0;                                 // never above the goal
    int rifleAmmoDropped = 0;                                  // rifle ammunition airdrops still granted
    int shotgunAmmoDropped = 0;
    bool zombieMissionCompleted = false;
    bool exampleMissionCompleted = false;
    bool evacPointMissionCompleted = false;
    int currLevel = 0;

    static constexpr int kExecutionOrder = -20;

    void OnStart() override;
    // Both counters at "0/" and their goals; a goal of 0 shows "Complete" (it is complete from the start).
    void SetMissionText();
    // One zombie killed: counts up to the mission's goal and marks the goal complete when reached.
    void IncrementKilledZombies();
    // One virus sample collected, the same way.
    void IncrementCollectedExamples();
    // Whether an ammunition airdrop may come for the weapon in hand: always for the pistol.
    bool IsAmmoAvailable() const;
    // One ammunition airdrop made for the weapon in hand: its allowance drops by one (never below 0) and
    // the counter shows what is left for 2 seconds. Nothing for the pistol.
    void DecrementDropCount();
    // The drop counter shows the weapon in hand's allowance and picture (not for the pistol); it is not
    // shown by this.
    void ShowIco();
    void ShowDropScreenOn();
    void ShowDropScreenOff();

  private:
    // Counts one towards a goal; true when this one completed it.
    bool CountTowards(int& count, int goal, bool& completed, platform::Text* counter);
    void ShowDrops(int count, const platform::Sprite* picture);
};
