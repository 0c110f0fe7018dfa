/*
 * Throws out a shell on activation and takes it back after a set time. It extends the base
 * OnCreate but replaces OnActivate and DestroyMe outright, so the clip length and the scale reset
 * of the base play no part here.
 */
#include "combat/shell_controller.hpp"

#include "combat/pooled.hpp"
#include "game/scene_controller.hpp"
#include "game/soldier.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(ShellController) {
    c.base<ShotEffectController>();
    c.field("shellType", &ShellController::shellType);
    c.field("speed", &ShellController::speed);
    c.field("time", &ShellController::time);
    c.field("deviation", &ShellController::deviation);
}

void ShellController::OnCreate() {
    ShotEffectController::OnCreate();
    rigidBody = GetComponent<platform::RigidBody2D>();
}

void ShellController::OnActivate() {
    Invoke("DestroyMe", time);
    if (animator) animator->SetTrigger(shotID);
    const Soldier* soldier = SceneController::Of(world()).soldier();
    const bool facingRight = !soldier || soldier->soldierTransform().localScale().x > 0.0f;
    const float x = facingRight ? -deviation : deviation;
    // With deviation 0.5 and speed 10, a soldier facing right gives a push of (-5, 10); with no
    // soldier the shell goes the same way.
    if (rigidBody) rigidBody->AddForce(platform::Vec2{x, 1.0f} * speed, platform::ForceMode2D::Force);
}

void ShellController::DestroyMe() {
    Pooled::Return(gameObject());
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
    // Stops the body, so the next push does not add to leftover speed.
    if (rigidBody) rigidBody->setVelocity({0.0f, 0.0f});
}
