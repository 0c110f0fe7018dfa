#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

// A character's own sounds on its own sources, so that it can ask whether its sound still plays and
// stop it without touching other sounds. characterSource is the audio source on the same object (taken
// at creation); characterEffectSource is authored (footsteps and other effects).
class CharacterSoundManager : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> characterSource;
    platform::Ref<platform::AudioSource> characterEffectSource;

    // Plays `clip` once on characterSource, over what it plays.
    void PlaySingle(const platform::AudioClip* clip);
    // characterSource: volume := `volume` (0..1), looping off, clip := `clip`, play.
    void PlaySingle(const platform::AudioClip* clip, float volume);
    void Stop();
    // Nothing while characterSource plays anything (a one-shot too); else looping on, clip := `clip`, play.
    void PlayLoop(const platform::AudioClip* clip);
    void PlayLoop(const platform::AudioClip* clip, float volume);
    // Plays `effect` once on characterEffectSource.
    void PlayEffect(const platform::AudioClip* effect);

    // Whether each source is sounding (false without the source).
    bool IsPlaying() const;
    bool IsEffectPlaying() const;

    void OnCreate() override;
};
