/*
 * Throws out a pooled shell and takes it back. It replaces the base class's activation and return
 * steps, so its lifetime comes from `time` and not from a clip, and it goes to a pool chosen by
 * its type. OnCreate still runs the base step, which finds the animator and parks the copy.
 */
#include "combat/shell_controller.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(ShellController) {
    c.base<ShotEffectController>();
    c.field("_shellType", &ShellController::_shellType);
    c.field("speed", &ShellController::speed);
    c.field("time", &ShellController::time);
    c.field("deviation", &ShellController::deviation);
}

void ShellController::OnCreate() {
    ShotEffectController::OnCreate();
    _rigid = GetComponent<platform::RigidBody2D>();
}

void ShellController::OnActivate() {
    Invoke("DestroyMe", time);
    if (_anim) _anim->SetTrigger(ShotID);
    MyPlayerController* soldier = SceneController::Instance()._playerController.get();
    const bool facingRight = !soldier || soldier->transform().localScale().x > 0.0f;
    // The push is set against the soldier's facing: with deviation 0.5 and speed 100 it is (-50,
    // 100) when he faces right and (50, 100) when he faces left. Without a soldier, right is
    // assumed.
    const float x = facingRight ? -deviation : deviation;
    if (_rigid) _rigid->AddForce(platform::Vec2{x, 1.0f} * speed, platform::ForceMode2D::Force);
}

void ShellController::DestroyMe() {
    SceneController& level = SceneController::Instance();
    PoolObject* pool = nullptr;
    switch (_shellType) {
        case ShellType::shootgun:
            pool = level._playerShellShootgunPool.get();
            break;
        case ShellType::rifle:
            pool = level._playerShellPistolPool.get();
            break;
    }
    if (pool) pool->TakeBack(&gameObject());
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
    // Cleared so that the push of the next activation starts from rest and does not add to
    // leftover motion.
    if (_rigid) _rigid->setVelocity({0.0f, 0.0f});
}
