#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace platform {

// Output through SDL2_mixer on the default audio device. Each clip is decoded once, on its first play,
// and kept until the back end closes; mixing channels are added when every one is busy.
class MixerBackend : public AudioBackend {
  public:
    // Opens the device; null with the reason in `error` when there is none (no sound card, no server).
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int handle) override;
    void SetVolume(int handle, float volume) override;
    void SetPaused(int handle, bool paused) override;

    int channelCount() const { return static_cast<int>(busy_.size()); }

  private:
    MixerBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int FreeChannel();

    std::map<std::string, Mix_Chunk*> chunks_;  // by WAV path; null: the file could not be decoded
    std::vector<bool> busy_;                    // mixing channels handed out as handles
};

}  // namespace platform
