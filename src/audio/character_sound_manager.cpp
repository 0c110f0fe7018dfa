/*
 * Routes a character's sounds to two audio sources, testing each reference on use so that a
 * missing source turns a call into nothing or false. The one-shot calls set no properties on the
 * source, whereas PlayLoop and the PlaySingle overload with a volume write to characterSource, and
 * what they write stays there for later calls.
 */
#include "audio/character_sound_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(CharacterSoundManager) {
    c.field("characterEffectSource", &CharacterSoundManager::characterEffectSource);
}

void CharacterSoundManager::OnCreate() {
    characterSource = GetComponent<platform::AudioSource>();
}

void CharacterSoundManager::PlaySingle(const platform::AudioClip* clip) {
    if (platform::AudioSource* source = characterSource.get()) source->PlayOneShot(clip);
}

void CharacterSoundManager::PlaySingle(const platform::AudioClip* clip, float volume) {
    platform::AudioSource* source = characterSource.get();
    if (!source) return;
    // The volume persists: after PlaySingle(clip, 0.3f), a PlayLoop without a volume also plays at
    // 0.3.
    source->volume = volume;
    // Clears the looping that an earlier PlayLoop left on, which would otherwise repeat this clip.
    source->loop = false;
    source->clip = clip;
    source->Play();
}

void CharacterSoundManager::Stop() {
    if (platform::AudioSource* source = characterSource.get()) source->Stop();
}

void CharacterSoundManager::PlayLoop(const platform::AudioClip* clip) {
    platform::AudioSource* source = characterSource.get();
    if (!source || source->isPlaying()) return;
    source->loop = true;
    source->clip = clip;
    source->Play();
}

void CharacterSoundManager::PlayLoop(const platform::AudioClip* clip, float volume) {
    platform::AudioSource* source = characterSource.get();
    // The playing test comes before the volume is written, so a refused call does not change the
    // loudness of the sound already running.
    if (!source || source->isPlaying()) return;
    source->volume = volume;
    PlayLoop(clip);
}

void CharacterSoundManager::PlayEffect(const platform::AudioClip* effect) {
    if (platform::AudioSource* source = characterEffectSource.get()) source->PlayOneShot(effect);
}

bool CharacterSoundManager::IsPlaying() const {
    const platform::AudioSource* source = characterSource.get();
    return source && source->isPlaying();
}

bool CharacterSoundManager::IsEffectPlaying() const {
    const platform::AudioSource* source = characterEffectSource.get();
    return source && source->isPlaying();
}
