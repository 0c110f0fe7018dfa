/*
 * Turns explosion and flash calls into animator triggers, and lets animation events displace the
 * camera by an amount that can be taken back exactly. shakeOffset records how much of the camera's
 * position is due to shaking, so other movement of the camera is preserved.
 */
#include "camera/camera_effect.hpp"

#include "game/resources_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"

EVAC_DESCRIBE(CameraEffect) {
    c.field("flashAnim", &CameraEffect::flashAnim);
    c.op("Effect", &CameraEffect::Effect);
    c.op("Flash", &CameraEffect::Flash);
    c.op("ShakeX", &CameraEffect::ShakeX);
    c.op("ShakeY", &CameraEffect::ShakeY);
}

CameraEffect::CameraEffect()
    : effectId(platform::Animator::StringToHash("effect")),
      flashId(platform::Animator::StringToHash("flash")) {}

void CameraEffect::OnStart() {
    animator = GetComponent<platform::Animator>();
}

void CameraEffect::OnDeactivate() {
    // Takes back whatever shake remains, since a clip cut short would otherwise leave the camera
    // displaced.
    ShakeX(0.0f);
    ShakeY(0.0f);
}

void CameraEffect::Effect() {
    if (platform::Animator* anim = animator.get()) anim->SetTrigger(effectId);
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).explode);
}

void CameraEffect::Flash() {
    if (platform::Animator* anim = flashAnim.get()) anim->SetTrigger(flashId);
}

void CameraEffect::ShakeX(float units) {
    if (!attached()) return;
    // Moves by the difference from the offset already applied: with shakeOffset.x at 0.2,
    // ShakeX(0.5) moves 0.3, and ShakeX(0) then moves -0.5, back to no shake.
    transform().TranslateWorld({units - shakeOffset.x, 0.0f, 0.0f});
    shakeOffset.x = units;
}

void CameraEffect::ShakeY(float units) {
    if (!attached()) return;
    transform().TranslateWorld({0.0f, units - shakeOffset.y, 0.0f});
    shakeOffset.y = units;
}

CameraEffect* LevelCameraEffect(platform::World& world) {
    platform::Camera* camera = platform::Camera::main(world);
    return camera ? camera->GetComponent<CameraEffect>() : nullptr;
}
