#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/system.hpp"

namespace platform {

class Animator;
class World;

// Advances every active animator of a world once per frame, after delayed calls and routines and before
// the late-frame hooks, in the order the animators were activated.
class AnimationSystem : public System {
  public:
    // The world's animation system, added on first use.
    static AnimationSystem& Of(World& world);
    // Room for a crowd's animators, so that a new peak of active ones in play takes no storage.
    AnimationSystem() { animators_.reserve(1024); }

    void Animate(World& world, float dt) override;

    // Animators register themselves while active. Safe during Animate: an animator added then waits for
    // the next frame; one removed is skipped.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    // Every animator that exists, active or not (a pool's dormant copies among them), counted as it is
    // made and destroyed: the list of active ones keeps room for all of them.
    void CountMade(int delta);
    std::size_t animatorCount() const;

  private:
    std::vector<Animator*> animators_;
    int made_ = 0;
    bool animating_ = false;
    bool holes_ = false;  // removals during Animate left null slots
};

}  // namespace platform
