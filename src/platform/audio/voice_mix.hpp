#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/mix_settings.hpp"

namespace platform {

// The bookkeeping behind the mixer's channels, free of any audio library so that it can be checked on
// its own: which voice sounds on which channel, and at what level each channel must play so that the
// sum stays below the ceiling (see MixSettings).
//
// The bound is exact, not statistical: a channel at level L (0..kFullLevel) adds at most peak * L /
// kFullLevel of full scale, and the levels are rounded down, so the sum of every channel's contribution
// never passes the ceiling.
class VoiceMix {
  public:
    static constexpr int kFullLevel = 128;  // the mixer's full channel volume

    explicit VoiceMix(const MixSettings& settings);

    int channelCount() const { return static_cast<int>(channels_.size()); }
    // Takes a channel for a new voice with the given handle, at `volume` (0..1), whose clip's largest
    // sample is `peak` (0..1 of full scale). When every channel is busy the oldest one-shot gives way:
    // its handle is written to `replaced` (else -1). -1 when every channel holds a looping voice.
    int Acquire(int handle, float volume, float peak, bool loop, int& replaced);
    void Release(int channel);
    // The channel of a handle; -1 when the voice has ended or given way.
    int ChannelOf(int handle) const;
    int HandleOn(int channel) const { return channels_[static_cast<std::size_t>(channel)].handle; }
    void SetVolume(int channel, float volume);

    // The level a busy channel must play at now (0..kFullLevel).
    int LevelOf(int channel) const;
    // The common factor (0..1] by which the sounding voices are turned down below the master gain.
    float duck() const;

  private:
    struct Channel {
        int handle = -1;  // -1: free
        float volume = 0.0f;
        float peak = 1.0f;
        bool loop = false;
        std::uint64_t started = 0;
    };
    MixSettings settings_;
    std::vector<Channel> channels_;
    std::uint64_t starts_ = 0;
};

}  // namespace platform
