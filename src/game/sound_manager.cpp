/*
 * Plays the game's effects and switches its level music, through three separate audio sources so
 * that one kind of sound does not take over another's source. Other classes reach it directly or
 * through the named operations, which go to the world's registered manager. The music switch
 * travels from the settings store into musicOn with LoadSettings and back with SaveSettings;
 * CheckSoundSettings makes the music source follow it.
 */
#include "game/sound_manager.hpp"

#include "game/resources_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"

namespace {
// The operations other classes call by name act on the registered instance, so any instance (also a
// fresh unattached one) serves as the handle.
SoundManager& Manager(platform::World& world) {
    return SoundManager::Of(world);
}
}  // namespace

EVAC_DESCRIBE(SoundManager) {
    // With the other persistent singletons: registered before level set-up plays anything.
    c.order(-100);
    c.field("efxSource", &SoundManager::efxSource);
    c.field("musicSource", &SoundManager::musicSource);
    c.field("effectSource", &SoundManager::effectSource);
    c.field("menuSound", &SoundManager::menuSound);
    // These operations take the world instead of an instance, and the unary plus turns each
    // captureless lambda into a plain function pointer.
    c.op(
        "PlayFailedLevel", +[](platform::World& w) { Manager(w).PlayFailedLevel(); });
    c.op(
        "PlayEnvironmentEffect", +[](platform::World& w) { Manager(w).PlayEnvironmentEffect(); });
    c.op(
        "SaveSettings", +[](platform::World& w) { Manager(w).SaveSettings(); });
    c.op(
        "LoadSettings", +[](platform::World& w) { Manager(w).LoadSettings(); });
    c.op(
        "CheckSoundSettings", +[](platform::World& w) { Manager(w).CheckSoundSettings(); });
    c.op(
        "PlayGrenadeImpact", +[](platform::World& w) { Manager(w).PlayGrenadeImpact(); });
    // Bound to the variant that takes a clip's name, not to the PlayOneShot that takes a clip
    // pointer.
    c.op("PlayOneShot", &SoundManager::PlayOneShotNamed);
}

void SoundManager::OnCreate() {
    // A later copy stops here, so its object, which is on its way out, is not also marked to
    // survive scene loads.
    if (!platform::OnePerWorld<SoundManager>::In(world()).Register(this)) return;
    world().KeepAcrossLoads(&gameObject());
}

void SoundManager::OnLateFrame() {
    music_.Check(world(), musicSource.get());
}

void SoundManager::PlayOneShot(const platform::AudioClip* clip) {
    if (platform::AudioSource* source = efxSource.get()) source->PlayOneShot(clip);
}

void SoundManager::PlaySingle(const platform::AudioClip* clip) {
    platform::AudioSource* source = efxSource.get();
    if (!source) return;
    // The clip has to be assigned first, because Play starts whatever clip the source holds.
    source->clip = clip;
    source->Play();
}

bool SoundManager::StoredMusicOn() const {
    const platform::SettingsStore* store = world().store();
    // Music counts as on until a choice has been stored, so a first run is not silent. A stored 1
    // means on; 0, or another number such as 2, means off.
    return !store || !store->HasKey(kMusicOnKey) || store->GetInt(kMusicOnKey) == 1;
}

void SoundManager::SaveSettings() {
    if (platform::SettingsStore* store = world().store()) store->SetInt(kMusicOnKey, musicOn ? 1 : 0);
}

void SoundManager::LoadSettings() {
    // Must come before CheckSoundSettings, which acts on musicOn and does not read the store.
    musicOn = StoredMusicOn();
    CheckSoundSettings();
}

void SoundManager::CheckSoundSettings() {
    platform::AudioSource* music = musicSource.get();
    if (!music) return;
    if (musicOn) {
        music->Play();
    } else {
        music->Stop();
    }
}

void SoundManager::PlayGrenadeImpact() {
    platform::AudioSource* source = effectSource.get();
    // A bounce that comes while an earlier impact still sounds is dropped, so a rolling grenade
    // does not pile up sounds.
    if (!source || source->isPlaying()) return;
    const float volume = world().random().Range(0.3f, 0.7f);
    source->PlayOneShot(ResourcesController::Of(world()).grenadeImpact, volume);
}

void SoundManager::PlayOneShotNamed(const std::string& clipName) {
    // An unknown clip name surfaces as a DataError; catching it here costs the caller one sound
    // and a log entry instead of an exception.
    try {
        Manager(world()).PlayOneShot(world().assets().Get<platform::AudioClip>(clipName));
    } catch (const platform::DataError& e) {
        platform::Log::Error(e.what());
    }
}
