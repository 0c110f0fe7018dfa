#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class SpriteRenderer;
}  // namespace platform

// The evacuation helicopter at the end of a level. Coming into view it steps the spawner up to its
// limit; before both goals are complete it refuses the soldier with a remark, after them it calls him
// aboard every 2 seconds while on screen; touching it then takes him aboard (as does standing in it when
// the last goal is met), it flies away ("flyaway"), and the level is won 2 seconds later.
class HelicopterController : public platform::Component {
  public:
    enum class CommentType : int { missionUnfinished = 0, JumpToTheChopper = 1 };

    float distanceToPlaySound = 0.0f;  // world units (designer)
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;  // tells whether it is on screen
    platform::Ref<platform::Collider> windCollider;          // on only while on screen
    bool commentIsShown = false;                             // a remark came less than 2 seconds ago

    // Makes room on the seat for the soldier, who is hung there as he boards mid-level.
    void OnCreate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void CheckDistance();
    void GetComment(CommentType commentType);
    void PlaySound();
    void FlyAway();
    void SetupWonLevel();
    void SetCommentIsShownFalse() { commentIsShown = false; }

  private:
    void Trace(const char* action);
    bool boarded_ = false;
    int soldierInside_ = 0;  // the soldier's colliders now in its trigger
};

// Wins the level at once when the soldier enters it.
class WinZoneController : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
};

// Kills any character (the soldier, a shooting enemy) that enters it; may follow the soldier at an offset.
// Runs its late-frame hook after the soldier has published his position.
class DeadZone : public platform::Component {
  public:
    bool followPlayer = false;  // (designer)
    platform::Vec3 offset;      // from the soldier while following, world units (designer)

    static constexpr int kExecutionOrder = 50;

    void OnLateFrame() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
