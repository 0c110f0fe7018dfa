/*
 * Finds the zombie when the state is entered, stops its body, and disables its collider when the
 * state is left.
 */
#include "zombies/dead_behaviour.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombies/zombie_controller.hpp"

EVAC_DESCRIBE(DeadBehaviour) {}

void DeadBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    // The search goes up the hierarchy, so the controller may sit above the animator's object.
    // OnStateExit reuses this reference and does nothing if it is empty.
    owner = animator.gameObject().GetComponentInParent<ZombieController>();
    if (ZombieController* z = owner.get())
        if (auto* body = z->rigidBody.get()) body->setVelocity({});
}

void DeadBehaviour::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (ZombieController* z = owner.get())
        if (auto* box = z->ownCollider.get()) box->setEnabled(false);
}
