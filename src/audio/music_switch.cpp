#include "audio/music_switch.hpp"

#include "audio/menu_sound_manager.hpp"
#include "audio/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(MusicSwitch) {
    c.field("startsLevelMusic", &MusicSwitch::startsLevelMusic);
    c.field("label", &MusicSwitch::label);
    c.field("onText", &MusicSwitch::onText);
    c.field("offText", &MusicSwitch::offText);
    c.op("Toggle", &MusicSwitch::Toggle);
}

void MusicSwitch::OnStart() {
    SoundManager& sound = SoundManager::Instance();
    if (startsLevelMusic) {
        sound.LoadSettings();
    } else {
        sound.MusicOn(sound.StoredMusicOn());
    }
    started_ = true;
    Apply();
}

void MusicSwitch::OnDeactivate() {
    if (!started_ || !startsLevelMusic) return;
    if (platform::AudioSource* music = SoundManager::Instance().musicSource.get()) music->Stop();
}

void MusicSwitch::Toggle() {
    SetOn(!SoundManager::Instance().MusicOn());
}

void MusicSwitch::SetOn(bool on) {
    SoundManager& sound = SoundManager::Instance();
    sound.MusicOn(on);
    sound.SaveSettings();
    if (startsLevelMusic) sound.CheckSoundSettings();
    Apply();
}

void MusicSwitch::Apply() {
    const bool on = SoundManager::Instance().MusicOn();
    if (platform::AudioSource* menu = MenuSoundManager::Instance().musicSource.get()) menu->mute = !on;
    if (platform::Text* text = label.get()) text->text = on ? onText : offText;
}
