/*
 * Plays menu clicks on one source and menu music on another, from a single registered instance per
 * world that is kept across scene loads. The operations offered by name take only the world and
 * look that instance up, so they act on its sources whichever instance they are called through.
 * Every late frame the music source is also handed to music_ for checking.
 */
#include "audio/menu_sound_manager.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

namespace {
MenuSoundManager& Manager(platform::World& world) {
    return MenuSoundManager::Of(world);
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
        "PlayClick", +[](platform::World& w) { Manager(w).PlayClick(); });
    // The unary plus turns the captureless lambda into a plain function pointer.
    c.op(
        "PlayMusic", +[](platform::World& w) { Manager(w).PlayMusic(); });
    c.op(
        "PlayTheme", +[](platform::World& w) { Manager(w).PlayTheme(); });
    c.op(
        "StopMusic", +[](platform::World& w) { Manager(w).StopMusic(); });
}

void MenuSoundManager::OnCreate() {
    // An instance that Register turns down leaves here, so its object is not kept across loads by
    // this call.
    if (!platform::OnePerWorld<MenuSoundManager>::In(world()).Register(this)) return;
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
    // The clip must be set before PlayMusic, which starts whatever the source holds. A stopped
    // theme also gets here and starts again from its beginning.
    if (source) source->clip = themeSound;
    PlayMusic();
}

void MenuSoundManager::StopMusic() {
    if (platform::AudioSource* source = musicSource.get()) source->Stop();
}
