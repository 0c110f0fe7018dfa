#pragma once

namespace platform {
class AudioClip;
class AudioSource;
class World;
}  // namespace platform

// Follows one music source and writes `music {clip, action}` to the trace when a clip starts ("start")
// or stops ("stop") sounding on it, whoever started or stopped it (data, a menu, the music switch).
// A clip that replaces another gives a stop of the old one, then a start of the new one.
class MusicWatch {
  public:
    // Once a frame; `source` may be null (nothing sounds then).
    void Check(platform::World& world, const platform::AudioSource* source);
    const platform::AudioClip* sounding() const { return sounding_; }

  private:
    const platform::AudioClip* sounding_ = nullptr;
};
