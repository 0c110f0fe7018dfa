/*
 * Keeps a list of registered animators and steps the enabled ones in list order. While that walk
 * runs, a removal only nulls its slot so that indices stay put; the nulls are swept out when it
 * ends. A separate count of made animators sizes the list ahead of registration.
 */
#include "platform/animation/animation_system.hpp"

#include <algorithm>
#include <memory>

#include "platform/animation/animator.hpp"
#include "platform/core/world.hpp"

namespace platform {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* s = world.system<AnimationSystem>()) return *s;
    return *world.AddSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::Animate(World&, float dt) {
    animating_ = true;
    const std::size_t n = animators_.size();
    // Indexing up to a count taken beforehand survives an Add that reallocates the list mid-walk.
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    animating_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::CountMade(int delta) {
    made_ += delta;
    const auto wanted = static_cast<std::size_t>(std::max(made_, 0));
    // Doubling spares a reallocation per animator made: with room for 1024, a count of 1025
    // reserves 2048.
    if (animators_.capacity() < wanted) animators_.reserve(std::max(wanted, animators_.capacity() * 2));
}

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (animating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

}  // namespace platform
