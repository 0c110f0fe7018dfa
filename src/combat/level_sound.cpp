/*
 * Looks the level's audio source up afresh on each call, so no pointer is kept from one level to
 * the next; attached() is tested before the level is asked for a component.
 */
#include "combat/level_sound.hpp"

#include "game/scene_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"

platform::AudioSource* LevelEffectSource() {
    SceneController& level = SceneController::Instance();
    if (!level.attached()) return nullptr;
    return level.GetComponent<platform::AudioSource>();
}

void PlayLevelSound(const platform::AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (platform::AudioSource* source = LevelEffectSource()) source->PlayOneShot(clip, volumeScale);
}
