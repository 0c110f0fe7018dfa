#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

// The built-in player of --autoplay. It plays through the keyboard a person would use and judges only
// what is on screen: where the soldier and the zombies in view stand, and which way the soldier faces.
// It holds its ground, turns to the nearest zombie in view and shoots those on its floor. It never
// touches game state.
class BaseZombieController;
class MyPlayerController;

class Autoplay : public platform::Component {
  public:
    float fireRange = 7.0f;        // metres: zombies nearer than this on the soldier's floor are shot at
    float sameFloorHeight = 1.5f;  // metres of height difference that still count as the same floor
    float stuckSeconds = 0.8f;     // walking without getting anywhere for this long calls for a jump

    void OnFrame() override;
    // The run is over for the player: the soldier has lain dead for a while, or the level was won.
    bool finished() const { return finished_; }

  private:
    void Hold(const char* key, bool down);
    bool holdingRight_ = false, holdingLeft_ = false, holdingFire_ = false, holdingJump_ = false;
    float stuckFor_ = 0.0f;
    float lastX_ = 0.0f;
    float deadFor_ = 0.0f;
    platform::Ref<MyPlayerController> soldier_;   // looked up once per level
    std::vector<BaseZombieController*> zombies_;  // reused every frame
    bool finished_ = false;
};
