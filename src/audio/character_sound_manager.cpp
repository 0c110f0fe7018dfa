/*
 * Plays a character's sounds through two sources, one for the main sound and one for effects, so
 * that stopping or querying one leaves the other alone. Every call looks its source up again and
 * does nothing, or answers false, when there is none. Volume, loop and clip are set on the source
 * itself and stay until another call changes them.
 */
#include "audio/character_sound_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(CharacterSoundManager) {
    c.field("CharacterEffectSource", &CharacterSoundManager::CharacterEffectSource);
}

void CharacterSoundManager::OnCreate() {
    CharacterSource = GetComponent<platform::AudioSource>();
}

void CharacterSoundManager::PlaySingle(const platform::AudioClip* clip) {
    // Sets no volume, so a level left on the source by an earlier call with a volume is still
    // there.
    if (platform::AudioSource* source = CharacterSource.get()) source->PlayOneShot(clip);
}

void CharacterSoundManager::PlaySingle(const platform::AudioClip* clip, float volume) {
    platform::AudioSource* source = CharacterSource.get();
    if (!source) return;
    source->volume = volume;
    // Clears the looping that an earlier PlayLoop may have left on, without which this clip would
    // repeat.
    source->loop = false;
    source->clip = clip;
    source->Play();
}

void CharacterSoundManager::Stop() {
    if (platform::AudioSource* source = CharacterSource.get()) source->Stop();
}

void CharacterSoundManager::PlayLoop(const platform::AudioClip* clip) {
    platform::AudioSource* source = CharacterSource.get();
    // Lets a caller ask for the loop every frame without restarting it. A different clip is
    // refused as well until the current sound ends or Stop is called.
    if (!source || source->isPlaying()) return;
    source->loop = true;
    source->clip = clip;
    source->Play();
}

void CharacterSoundManager::PlayLoop(const platform::AudioClip* clip, float volume) {
    platform::AudioSource* source = CharacterSource.get();
    // Checked here as well as in the other overload, so that a refused call does not change the
    // volume of the sound now playing.
    if (!source || source->isPlaying()) return;
    source->volume = volume;
    PlayLoop(clip);
}

void CharacterSoundManager::PlayEffect(const platform::AudioClip* effect) {
    if (platform::AudioSource* source = CharacterEffectSource.get()) source->PlayOneShot(effect);
}

bool CharacterSoundManager::IsPlaying() const {
    const platform::AudioSource* source = CharacterSource.get();
    return source && source->isPlaying();
}

bool CharacterSoundManager::IsEffectPlaying() const {
    const platform::AudioSource* source = CharacterEffectSource.get();
    return source && source->isPlaying();
}
