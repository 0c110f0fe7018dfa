#pragma once
#include "platform/core/component.hpp"

class ITrackBullet;

// Raises its owner's bulletIsNear for `wait` seconds after a player bullet starts touching one of the
// object's trigger colliders.
class TrackPlayersBullets : public platform::Component {
  public:
    ITrackBullet* holder = nullptr;  // the owner on this object or an ancestor; found in the start hook
    float distance = 0.0f;
    bool bulletIsNear = false;
    double time = 0.0;  // game time, seconds, until which the flag stays raised
    float wait = 1.5f;  // seconds

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
