#pragma once
#include <string>
#include "platform/core/one_per_world.hpp"

#include "game/music_watch.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

// The in-level sound singleton: one-shot effects of every subsystem on `efxSource`, grenade impacts on
// `effectSource`, the level music on `musicSource`, and the music switch that the settings store keeps
// under "MusicOn". Survives scene loads; a later copy removes its own object.
class SoundManager : public platform::Component {
  public:
    static constexpr const char* kMusicOnKey = "MusicOn";

    platform::Ref<platform::AudioSource> efxSource;     // one-shot and single effects (authored)
    platform::Ref<platform::AudioSource> musicSource;   // the level music (authored)
    platform::Ref<platform::AudioSource> effectSource;  // grenade impacts (authored)
    const platform::AudioClip* menuSound = nullptr;     // authored; nothing plays it
    bool musicOn = false;                               // the music switch in memory

    // The world's one SoundManager (a default, unregistered one when the scene has none).
    static SoundManager& Of(platform::World& world) {
        return platform::OnePerWorld<SoundManager>::In(world).Get();
    }
    static SoundManager* Registered(platform::World& world) {
        return platform::OnePerWorld<SoundManager>::In(world).registered();
    }

    bool MusicOn() const { return musicOn; }
    void MusicOn(bool on) { musicOn = on; }

    // Plays `clip` once on efxSource over whatever it plays. A null clip plays nothing.
    void PlayOneShot(const platform::AudioClip* clip);
    // Makes `clip` efxSource's clip and plays it, replacing what that clip played.
    void PlaySingle(const platform::AudioClip* clip);
    void PlayFailedLevel() {}
    void PlayEnvironmentEffect() {}
    // Stores "MusicOn" := 1 when on, else 0. Without a settings store nothing is kept.
    void SaveSettings();
    // musicOn := true when "MusicOn" is absent or holds 1, false for any other value; then
    // CheckSoundSettings().
    void LoadSettings();
    // Starts musicSource when musicOn, stops it otherwise.
    void CheckSoundSettings();

    // The stored switch as LoadSettings reads it, without touching the music.
    bool StoredMusicOn() const;
    // A grenade's bounce: grenadeImpact once on effectSource at a random volume in [0.3, 0.7], only
    // when effectSource is silent.
    void PlayGrenadeImpact();
    // By name, for callers that know the clip's name in data/sounds (an unknown name is logged).
    void PlayOneShotNamed(const std::string& clipName);

    void OnCreate() override;
    void OnLateFrame() override;

  private:
    MusicWatch music_;
};
