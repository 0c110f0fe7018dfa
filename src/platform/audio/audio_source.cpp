/*
 * Turns requests on a source into voices of the world's AudioSystem, which is looked up at the
 * first play and kept in system_. The source holds just the slot of its clip's voice, a pause flag
 * and a count of one-shots, which is read here but never changed. Deactivation, destruction and
 * reset all end in Stop.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

namespace platform {

EVAC_DESCRIBE(AudioSource) {
    c.field("clip", &AudioSource::clip);
    c.field("volume", &AudioSource::volume);
    c.field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake);
    c.field("mute", &AudioSource::mute);
    c.field("music", &AudioSource::music);
    c.field("duck", &AudioSource::duck).range(0.0, 1.0);
    c.field("duckRelease", &AudioSource::duckRelease).range(0.0, 10.0);
}

AudioSource::~AudioSource() {
    if (system_) system_->StopVoicesOf(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // The old voice has to stop before its slot number is overwritten, or the source could no
    // longer reach it. One-shots are left alone.
    if (system_ && clipVoice_ >= 0) system_->StopVoice(clipVoice_);
    paused_ = false;
    if (!clip) return;
    if (!system_) system_ = &AudioSystem::Of(world());
    clipVoice_ = system_->StartVoice(*this, *clip, 1.0f, false);
}

void AudioSource::Stop() {
    if (system_) system_->StopVoicesOf(*this);
    paused_ = false;
}

void AudioSource::Pause() {
    // With nothing sounding the flag stays off, so a pause on a silent source does not hold a
    // one-shot started later.
    if (clipVoice_ >= 0 || oneShots_ > 0) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    if (!system_) system_ = &AudioSystem::Of(world());
    system_->StartVoice(*this, *oneShot, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    return (clipVoice_ >= 0 || oneShots_ > 0) && !paused_;
}

float AudioSource::time() const {
    // The slot is an index into the system's voices, valid only while it is not negative.
    return system_ && clipVoice_ >= 0 ? static_cast<float>(system_->voices_[clipVoice_].elapsed) : 0.0f;
}

void AudioSource::OnActivate() {
    // Deactivation stopped the clip, so it starts from the beginning here and does not resume.
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnDestroyed() {
    Stop();
}

void AudioSource::ResetForActivation() {
    Stop();
}

}  // namespace platform
