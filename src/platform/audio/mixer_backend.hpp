#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/mix_settings.hpp"
#include "platform/audio/voice_mix.hpp"

struct Mix_Chunk;

namespace platform {

// Output through SDL2_mixer on the default audio device. Each clip is decoded once, on its first play,
// and kept until the back end closes, with its largest sample. A fixed set of MixSettings::voiceLimit
// channels sounds at once; a new voice over the limit replaces the oldest one-shot, and the channels'
// levels follow VoiceMix so that the sum never reaches full scale.
class MixerBackend : public AudioBackend {
  public:
    // Opens the device; null with the reason in `error` when there is none (no sound card, no server).
    static std::unique_ptr<MixerBackend> Open(std::string& error, const MixSettings& settings = {});
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int handle) override;
    void SetVolume(int handle, float volume) override;
    void SetPaused(int handle, bool paused) override;

    int channelCount() const { return mix_.channelCount(); }
    // Voices sounding on the device now.
    int soundingCount() const;
    const VoiceMix& mix() const { return mix_; }

  private:
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null: the file could not be decoded
        float peak = 1.0f;           // largest sample, 0..1 of full scale
    };
    explicit MixerBackend(const MixSettings& settings);
    const Decoded& DecodedOf(const AudioClip& clip);
    void ReleaseEnded();
    void ApplyLevels();

    std::map<std::string, Decoded> chunks_;  // by WAV path
    VoiceMix mix_;
    std::vector<int> applied_;  // each channel's level on the device; -1 before the first
    int nextHandle_ = 0;
    bool sampleFormatKnown_ = false;  // the device takes signed 16-bit samples, whose peaks we can read
};

}  // namespace platform
