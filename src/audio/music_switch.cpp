#include "audio/music_switch.hpp"

#include <vector>

#include "audio/menu_sound_manager.hpp"
#include "game/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(MusicSwitch) {
    c.field("startsLevelMusic", &MusicSwitch::startsLevelMusic);
    c.field("label", &MusicSwitch::label);
    c.field("onText", &MusicSwitch::onText);
    c.field("offText", &MusicSwitch::offText);
    c.field("showsStored", &MusicSwitch::showsStored);
    c.op("Toggle", &MusicSwitch::Toggle);
}

void MusicSwitch::OnStart() {
    SoundManager& sound = SoundManager::Of(world());
    if (showsStored) {
        // Made once with the game-wide objects: the switch's memory is a level's to load.
        started_ = true;
        Apply(sound.StoredMusicOn());
        return;
    }
    if (startsLevelMusic) {
        sound.LoadSettings();
    } else {
        sound.MusicOn(sound.StoredMusicOn());
    }
    started_ = true;
    Apply(sound.MusicOn());
}

void MusicSwitch::OnDeactivate() {
    if (!started_ || !startsLevelMusic) return;
    if (platform::AudioSource* music = SoundManager::Of(world()).musicSource.get()) music->Stop();
}

void MusicSwitch::Toggle() {
    const SoundManager& sound = SoundManager::Of(world());
    SetOn(!(showsStored ? sound.StoredMusicOn() : sound.MusicOn()));
}

void MusicSwitch::SetOn(bool on) {
    // A switch of the menus (the settings screen's, which lives through levels) hands a level's music
    // to the level's own switch, which starts and stops it; its own label follows.
    if (!startsLevelMusic) {
        std::vector<MusicSwitch*> switches;
        world().FindObjectsOfType<MusicSwitch>(switches);
        for (MusicSwitch* level : switches)
            if (level->startsLevelMusic && level->started_) {
                level->SetOn(on);
                Apply(on);
                return;
            }
    }
    SoundManager& sound = SoundManager::Of(world());
    sound.MusicOn(on);
    sound.SaveSettings();
    if (startsLevelMusic) sound.CheckSoundSettings();
    Apply(on);
}

void MusicSwitch::Apply(bool on) {
    if (platform::AudioSource* menu = MenuSoundManager::Of(world()).musicSource.get()) menu->mute = !on;
    if (platform::Text* text = label.get()) text->text = on ? onText : offText;
}
