#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class MyPlayerController;

// The one state holder the controls write into, on the soldier's object: a horizontal direction and
// the held fire and crawl flags. Every frame it hands them to the soldier, whose own rules (empty
// cartridge, no-crawl zones, airborne) then apply again to the held state. Runs before the soldier's
// frame hook and after the keyboard's.
class MyPlayerUIController : public platform::Component {
  public:
    platform::Ref<MyPlayerController> player;  // the soldier on this object, found at start
    float X = 0.0f;                            // 1 forward (right), -1 back (left), 0 none
    bool fireIsPressed = false;
    bool crawlIsPressed = false;

    static constexpr int kExecutionOrder = -4;

    void MoveForward();
    void MoveBack();
    void NoMove();
    // X = 0, and the soldier's state becomes IDLE.
    void Idle();
    // The soldier decides whether a jump happens.
    void Jump();
    void Attack();
    void Attack_2();
    void Hit();

    void OnStart() override;
    // A dead soldier gets fire off and no motion once, and this component turns itself off.
    void OnFrame() override;
};
