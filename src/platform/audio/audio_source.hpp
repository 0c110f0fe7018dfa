#pragma once
#include "platform/core/component.hpp"

namespace platform {

class AudioClip;
class AudioSystem;

// Plays clips at its object. The play state (isPlaying, time) is kept by the world's AudioSystem from
// clip lengths on unscaled time, so it reads the same with or without a sound device, goes on while the
// time scale is 0 and stands still while AudioListener::pause is on.
//
// Authored fields: "clip" (name in data/sounds), "volume" (0..1), "loop", "playOnAwake", "mute", "music",
// "duck", "duckRelease".
// A source stops everything it plays when it is disabled, or its object deactivated or destroyed.
class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;      // 0..1, read every frame
    bool loop = false;        // read every frame: turning it off lets the current pass end
    bool playOnAwake = true;  // plays `clip` whenever the source becomes active
    bool mute = false;        // silences the output; the play state goes on
    bool music = false;       // follows the music volume instead of the effects volume
    // A background noise (an engine, a rotor) ducks under the rest: while a voice of any source that
    // does not duck sounds, this source plays at `duck` of its volume (0..1; 1, the default: it never
    // ducks). Down at once, so a shot's onset is heard clear; back up over `duckRelease` seconds of
    // real time once the others fall silent.
    float duck = 1.0f;
    float duckRelease = 0.4f;

    ~AudioSource() override;

    // Starts `clip` from its beginning, replacing what the source itself played (one-shots go on), and
    // lifts a Pause. Does nothing on an inactive source; a missing clip plays nothing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are (isPlaying reads false) until UnPause or Play.
    void Pause();
    void UnPause();
    // Plays `oneShot` once, over whatever the source plays, at volume * volumeScale. Leaves `clip` alone.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);

    // True while the clip or any one-shot of this source is sounding (a listener pause does not end it).
    bool isPlaying() const;
    // Seconds into the clip started by Play (0 when it is not playing).
    float time() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void ResetForActivation() override;

  private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;  // set on first play; cleared by the system when it goes first
    int clipVoice_ = -1;             // the system's voice slot playing `clip`
    int oneShots_ = 0;               // one-shot voices still sounding
    bool paused_ = false;
};

}  // namespace platform
