#pragma once
#include "game/music_watch.hpp"
#include "platform/core/component.hpp"
#include "platform/core/one_per_world.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

// The menu sound singleton: the click of every menu button and the menu music. Survives scene loads, so
// the music goes on through the menus until a mission starts or help opens.
class MenuSoundManager : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> efxSource;    // plays the click (authored)
    platform::Ref<platform::AudioSource> musicSource;  // plays the menu music (authored)
    const platform::AudioClip* menuSound = nullptr;    // the click (authored)
    const platform::AudioClip* themeSound = nullptr;   // the menu music (authored)

    // The world's one MenuSoundManager (a default, unregistered one when the scene has none).
    static MenuSoundManager& Of(platform::World& world) {
        return platform::OnePerWorld<MenuSoundManager>::In(world).Get();
    }
    static MenuSoundManager* Registered(platform::World& world) {
        return platform::OnePerWorld<MenuSoundManager>::In(world).registered();
    }

    // Plays `clip` once on efxSource. A null clip plays nothing.
    void PlayClip(const platform::AudioClip* clip);
    // Starts musicSource (from the beginning of its clip).
    void PlayMusic();

    // The menus' steps, for callers by name: the click, the main menu's "clip := themeSound, then
    // PlayMusic", and stopping the menu music (a mission starts, help opens).
    void PlayClick() { PlayClip(menuSound); }
    void PlayTheme();
    void StopMusic();

    void OnCreate() override;
    void OnLateFrame() override;

  private:
    MusicWatch music_;
};
