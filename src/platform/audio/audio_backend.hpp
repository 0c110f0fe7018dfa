#pragma once

namespace platform {

class AudioClip;

// Where sounds are heard. The audio system keeps the play state itself (from clip lengths, on unscaled
// time) and only tells the back end what to sound, so a run is the same with or without output.
// A handle names one sounding voice until Stop is called on it.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Sounds `clip` from its start at `volume` (0..1), repeating when `loop`. Returns a handle >= 0, or -1
    // when it cannot (the voice then stays silent; its play state goes on regardless).
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int handle) = 0;
    virtual void SetVolume(int handle, float volume) = 0;  // 0..1
    virtual void SetPaused(int handle, bool paused) = 0;
};

}  // namespace platform
