/*
 * Tracks playing sounds as voices timed by the world's clock, and mirrors them to an optional
 * output back end. StartVoice puts a sound in a free slot and, when there is a back end,
 * StartOutput gives it a handle there. BeginFrame advances the clips and ends or wraps them
 * without asking the output, while Present afterwards sends changed volumes and pauses. Sources
 * hold counts and a slot number that StartVoice, StopVoice and the destructor must keep in step
 * with the slots.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/mix_settings.hpp"
#include "platform/audio/mixer_backend.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace platform {

namespace {
// A clip ends once this close to its length, so that a whole number of fixed frames that adds up to
// the length (with rounding) ends it on that frame.
constexpr double kEndTolerance = 1e-6;  // seconds
constexpr std::size_t kVoicesReserved = 64;
}  // namespace

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* s = world.system<AudioSystem>()) return *s;
    return *world.AddSystem(std::make_unique<AudioSystem>(world));
}

AudioSystem::AudioSystem(World& world) : world_(&world) {
    voices_.reserve(kVoicesReserved);
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system, so their links back to it are cleared before the slots go
    // away.
    for (Voice& v : voices_)
        if (v.source) {
            v.source->system_ = nullptr;
            v.source->clipVoice_ = -1;
            v.source->oneShots_ = 0;
        }
    DropOutput();
}

bool AudioSystem::UseMixer() {
    MixSettings settings;
    try {
        // When Load throws, the assignment never happens and `settings` keeps its defaults, so a
        // bad file costs the tuning but not the sound.
        settings = MixSettings::Load(world_->dataDir() / "audio.json");
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    std::string error;
    auto mixer = MixerBackend::Open(error, settings);
    if (!mixer) {
        Log::Error("no sound: " + error);
        // This also drops a back end that was in use before the failed attempt.
        UseSilent();
        return false;
    }
    UseBackend(std::move(mixer));
    return true;
}

void AudioSystem::UseSilent() {
    UseBackend(nullptr);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Handles mean something only to the back end that issued them. They are stopped and reset
    // before the swap, or an old number could match a different voice in the new one.
    DropOutput();
    backend_ = std::move(backend);
}

void AudioSystem::DropOutput() {
    for (Voice& v : voices_) {
        if (v.handle >= 0 && backend_) backend_->Stop(v.handle);
        v.handle = -1;
    }
}

int AudioSystem::voiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.source; }));
}

float AudioSystem::VolumeOf(const Voice& voice) const {
    const AudioSource& s = *voice.source;
    if (s.mute) return 0.0f;
    const float gain = s.music ? musicGain_ : effectsGain_;
    float duck = 1.0f;
    if (s.duck < 1.0f) {
        // With duck 0.3, a release of 2 s and 0.5 s of quiet, `back` is 0.25 and the factor is 0.3
        // + 0.7 * 0.25 = 0.475.
        const double back = s.duckRelease > 0.0f ? std::min(1.0, quietFor_ / s.duckRelease) : 1.0;
        duck = s.duck + (1.0f - s.duck) * static_cast<float>(back);
    }
    return std::clamp(s.volume * voice.volumeScale * gain * duck, 0.0f, 1.0f);
}

// A voice holds the ducking sources down only if it could be heard: not paused, not muted, and
// with source volume and group gain above 0. Its own volumeScale is not considered.
void AudioSystem::UpdateDucking(double dt) {
    bool others = false;
    for (const Voice& v : voices_)
        if (v.source && v.source->duck >= 1.0f && !PausedOf(v) && !v.source->mute &&
            v.source->volume > 0.0f && (v.source->music ? musicGain_ : effectsGain_) > 0.0f) {
            others = true;
            break;
        }
    quietFor_ = others ? 0.0 : quietFor_ + dt;
}

void AudioSystem::SetGains(float music, float effects) {
    musicGain_ = std::clamp(music, 0.0f, 1.0f);
    effectsGain_ = std::clamp(effects, 0.0f, 1.0f);
}

bool AudioSystem::PausedOf(const Voice& voice) const {
    return AudioListener::pause || voice.source->paused_;
}

void AudioSystem::StartOutput(Voice& voice, bool loop) {
    // A voice being restarted as a loop still has its old handle; without this stop both would
    // sound.
    if (voice.handle >= 0) backend_->Stop(voice.handle);
    voice.outputLoops = loop;
    voice.outputVolume = VolumeOf(voice);
    voice.outputPaused = false;
    voice.handle = backend_->Start(*voice.clip, voice.outputVolume, loop);
    if (voice.handle >= 0 && PausedOf(voice)) {
        backend_->SetPaused(voice.handle, true);
        voice.outputPaused = true;
    }
}

int AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.source; });
    // Growing the vector can move every voice, so callers get an index, not a reference.
    if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{});
    Voice& v = *it;
    v = Voice{};
    v.source = &source;
    v.clip = &clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    if (oneShot) ++source.oneShots_;
    if (backend_) StartOutput(v, !oneShot && source.loop);
    return static_cast<int>(it - voices_.begin());
}

void AudioSystem::StopVoice(int index) {
    Voice& v = voices_[static_cast<std::size_t>(index)];
    if (!v.source) return;
    if (v.handle >= 0 && backend_) backend_->Stop(v.handle);
    if (v.oneShot) {
        --v.source->oneShots_;
    } else {
        v.source->clipVoice_ = -1;
    }
    // The slot is blanked, not erased, so the indices of other voices stay valid, also for loops
    // that stop voices as they go. It comes last because the steps above need the source.
    v = Voice{};
}

void AudioSystem::StopVoicesOf(AudioSource& source) {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].source == &source) StopVoice(static_cast<int>(i));
}

void AudioSystem::BeginFrame(World& world) {
    if (AudioListener::pause) return;
    const double dt = world.time().unscaledDeltaTime;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.source || v.source->paused_) continue;
        v.elapsed += dt;
        const double length = v.clip->length;
        if (v.elapsed + kEndTolerance < length) continue;
        if (!v.oneShot && v.source->loop) {
            // A 1.5 s clip at 1.6 s goes on from 0.1 s, keeping the overshoot. A zero length is
            // kept away from fmod, which would give NaN.
            v.elapsed = length > 0.0 ? std::fmod(v.elapsed, length) : 0.0;
            // A clip started once and looped later is sounded again, this time repeating.
            if (backend_ && !v.outputLoops) StartOutput(v, true);
            continue;
        }
        StopVoice(static_cast<int>(i));
    }
}

void AudioSystem::Present(World& world) {
    if (!backend_) return;
    // Runs before the volumes are worked out, since VolumeOf reads quietFor_.
    UpdateDucking(world.time().unscaledDeltaTime);
    for (Voice& v : voices_) {
        // Voices without a handle, such as those started while silent, have nothing to update on
        // the output.
        if (!v.source || v.handle < 0) continue;
        const float volume = VolumeOf(v);
        if (volume != v.outputVolume) {
            backend_->SetVolume(v.handle, volume);
            v.outputVolume = volume;
        }
        const bool paused = PausedOf(v);
        if (paused != v.outputPaused) {
            backend_->SetPaused(v.handle, paused);
            v.outputPaused = paused;
        }
    }
}

}  // namespace platform
