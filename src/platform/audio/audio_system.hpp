#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/system.hpp"

namespace platform {

class AudioClip;
class AudioSource;
class World;

// Keeps the play state of every source and drives the chosen output. Voices live in reused slots, so
// playing sounds allocates nothing once as many have sounded together as the level ever needs.
//
// BeginFrame: voices advance by the frame's unscaled time (not while AudioListener::pause is on); those
// past their clip's end stop, looping ones wrap. A sound started during a frame counts from the next.
// Present: volume, mute and pause changes reach the output; the sources that duck (AudioSource::duck)
// go down under the others.
//
// The silent back end (the default) calls no audio library at all, so headless runs and tests need no
// device; the play state is the same with every back end.
class AudioSystem : public System {
  public:
    // The world's audio system, added (silent) when there is none yet.
    static AudioSystem& Of(World& world);
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Sends sound to the default device through SDL2_mixer. False, logged and still silent when the
    // device cannot be opened. Sounds already playing carry on silently; new ones are heard.
    bool UseMixer();
    // Stops all output and calls no audio library any more.
    void UseSilent();
    // Any other output (a recorder in tests). Null is the silent back end.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    bool silent() const { return backend_ == nullptr; }
    AudioBackend* backend() const { return backend_.get(); }

    // Voices sounding now, over all sources (paused ones included).
    int voiceCount() const;

    // The player's volumes, 0..1: `music` multiplies the sources marked as music, `effects` every other.
    void SetGains(float music, float effects);
    float musicGain() const { return musicGain_; }
    float effectsGain() const { return effectsGain_; }

    void BeginFrame(World& world) override;
    void Present(World& world) override;

  private:
    friend class AudioSource;

    struct Voice {
        AudioSource* source = nullptr;  // null: a free slot
        const AudioClip* clip = nullptr;
        double elapsed = 0.0;  // seconds into the clip
        float volumeScale = 1.0f;
        bool oneShot = false;
        int handle = -1;  // the back end's, -1 when silent
        bool outputLoops = false;
        float outputVolume = 0.0f;
        bool outputPaused = false;
    };

    int StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    void StopVoice(int index);
    void StopVoicesOf(AudioSource& source);
    void StartOutput(Voice& voice, bool loop);
    void DropOutput();
    float VolumeOf(const Voice& voice) const;
    bool PausedOf(const Voice& voice) const;

    World* world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    float musicGain_ = 1.0f;
    float effectsGain_ = 1.0f;
    // Seconds of real time since the last voice of a source that does not duck fell silent (0 while
    // one sounds): how far the ducking sources have come back up (AudioSource::duck).
    double quietFor_ = 1e9;
    void UpdateDucking(double dt);
};

}  // namespace platform
