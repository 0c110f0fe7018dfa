#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Animator;
class AnimationClip;
}  // namespace platform

// The pooled muzzle flame: shows for the length of its clip, then returns to the pool that made it.
// A subclass may replace each of the three steps.
class ShotEffectController : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;     // found on creation
    int shotID;                                     // id of the animator trigger "Shot"
    const platform::AnimationClip* clip = nullptr;  // the flame's clip; its length is the display time

    ShotEffectController();

    // Finds the animator and parks the item inactive, so that a copy made by a pool waits unseen.
    void OnCreate() override;
    // Schedules DestroyMe, keeps only the sign of the horizontal scale, fires "Shot".
    void OnActivate() override;
    // Back to the pool that made it, detached from the weapon it followed, inactive.
    virtual void DestroyMe();
};
