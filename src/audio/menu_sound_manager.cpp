/*
 * Plays menu clicks and menu music on two separate sources, so a click does not interrupt the
 * music. The operations offered by name go through the registered instance, whichever object they
 * are called on, so one must be registered first. Once a frame the music source is also handed to
 * the music watch.
 */
#include "audio/menu_sound_manager.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

namespace {
MenuSoundManager& Registered() {
    return MenuSoundManager::Instance();
}
}  // namespace

EVAC_DESCRIBE(MenuSoundManager) {
    c.order(-100);
    c.field("efxSource", &MenuSoundManager::efxSource);
    c.field("musicSource", &MenuSoundManager::musicSource);
    c.field("menuSound", &MenuSoundManager::menuSound);
    c.field("themeSound", &MenuSoundManager::themeSound);
    // Class-wide by name: any instance is a handle to the registered one.
    c.op(
        "PlayClick", +[] { Registered().PlayClick(); });
    c.op(
        "PlayMusic", +[] { Registered().PlayMusic(); });
    c.op(
        "PlayTheme", +[] { Registered().PlayTheme(); });
    c.op(
        "StopMusic", +[] { Registered().StopMusic(); });
}

void MenuSoundManager::OnCreate() {
    // An instance that fails to register leaves before KeepAcrossLoads, so a duplicate in a newly
    // loaded scene is not kept along with the first.
    if (!instance.Register(this)) return;
    world().KeepAcrossLoads(&gameObject());
}

void MenuSoundManager::OnLateFrame() {
    music_.Check(world(), musicSource.get());
}

void MenuSoundManager::PlayClip(const platform::AudioClip* clip) {
    if (platform::AudioSource* source = efxSource.get()) source->PlayOneShot(clip);
}

void MenuSoundManager::PlayMusic() {
    if (platform::AudioSource* source = musicSource.get()) source->Play();
}

void MenuSoundManager::PlayTheme() {
    platform::AudioSource* source = musicSource.get();
    // Coming back to the main menu from another menu screen keeps the theme going where it was.
    if (source && source->clip == themeSound && source->isPlaying()) return;
    // The clip must be in place before PlayMusic, which starts whatever the source holds. This
    // point is reached when the theme is stopped or another clip is set, even if that one is
    // playing.
    if (source) source->clip = themeSound;
    PlayMusic();
}

void MenuSoundManager::StopMusic() {
    // The clip stays set, but isPlaying is then false, so the next PlayTheme passes its early
    // return and starts the theme again.
    if (platform::AudioSource* source = musicSource.get()) source->Stop();
}
