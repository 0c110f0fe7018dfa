/*
 * Assigns voices to a fixed set of channels and works out the level each must play at. Acquire,
 * Release and SetVolume change the channel records, and LevelOf and duck compute from them afresh
 * on each call. Since duck sums over the busy channels, a change to one voice can alter the level
 * of every other, so all levels need applying again afterwards.
 */
#include "platform/audio/voice_mix.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

VoiceMix::VoiceMix(const MixSettings& settings) : settings_(settings) {
    channels_.resize(static_cast<std::size_t>(std::max(1, settings.voiceLimit)));
}

int VoiceMix::Acquire(int handle, float volume, float peak, bool loop, int& replaced) {
    replaced = -1;
    int chosen = -1;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].handle < 0) {
            chosen = static_cast<int>(i);
            break;
        }
    if (chosen < 0) {
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            const Channel& c = channels_[i];
            // Loops are passed over; among the rest the lowest start number is the oldest, as
            // starts_ only counts up.
            if (c.loop) continue;
            if (chosen < 0 || c.started < channels_[static_cast<std::size_t>(chosen)].started)
                chosen = static_cast<int>(i);
        }
        if (chosen < 0) return -1;
        replaced = channels_[static_cast<std::size_t>(chosen)].handle;
    }
    // Overwriting the record drops the old handle, so ChannelOf no longer finds the replaced
    // voice.
    Channel& c = channels_[static_cast<std::size_t>(chosen)];
    c.handle = handle;
    c.volume = std::clamp(volume, 0.0f, 1.0f);
    c.peak = std::clamp(peak, 0.0f, 1.0f);
    c.loop = loop;
    c.started = ++starts_;
    return chosen;
}

void VoiceMix::Release(int channel) {
    if (channel >= 0 && channel < channelCount()) channels_[static_cast<std::size_t>(channel)] = Channel{};
}

int VoiceMix::ChannelOf(int handle) const {
    if (handle < 0) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].handle == handle) return static_cast<int>(i);
    return -1;
}

void VoiceMix::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < channelCount())
        channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
}

float VoiceMix::duck() const {
    double sum = 0.0;  // the loudest the busy voices can add up to, in full scale
    for (const Channel& c : channels_)
        if (c.handle >= 0) sum += static_cast<double>(c.volume) * c.peak * settings_.masterGain;
    if (sum <= settings_.ceiling) return 1.0f;
    // Three voices at volume and peak 1 with gain 0.8 sum to 2.4, so a ceiling of 0.9 gives 0.375;
    // LevelOf then makes 0.8 * 0.375 * 128 = 38.4 into 38.
    return static_cast<float>(settings_.ceiling / sum);
}

int VoiceMix::LevelOf(int channel) const {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (c.handle < 0) return 0;
    const double level = static_cast<double>(c.volume) * settings_.masterGain * duck() * kFullLevel;
    return std::clamp(static_cast<int>(std::floor(level)), 0, kFullLevel);
}

}  // namespace platform
