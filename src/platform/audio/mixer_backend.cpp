#include "platform/audio/mixer_backend.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/log.hpp"

namespace platform {

namespace {
constexpr int kOutputRate = 44100;  // Hz; clips are converted to it when decoded
constexpr int kOutputChunk = 1024;  // sample frames per device buffer: about 23 ms of latency

float PeakOf(const Mix_Chunk& chunk) {
    int peak = 0;
    const std::size_t count = chunk.alen / sizeof(std::int16_t);
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t s;
        std::memcpy(&s, chunk.abuf + i * sizeof(s), sizeof(s));
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return static_cast<float>(peak) / 32768.0f;
}
}  // namespace

MixerBackend::MixerBackend(const MixSettings& settings) : mix_(settings) {}

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error, const MixSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, kOutputChunk) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> backend(new MixerBackend(settings));
    Mix_AllocateChannels(backend->mix_.channelCount());
    backend->applied_.assign(static_cast<std::size_t>(backend->mix_.channelCount()), -1);
    Uint16 format = 0;
    int rate = 0, channels = 0;
    backend->sampleFormatKnown_ = Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS;
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, decoded] : chunks_)
        if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerBackend::Decoded& MixerBackend::DecodedOf(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
    Decoded decoded;
    decoded.chunk = Mix_LoadWAV(clip.path.c_str());
    if (!decoded.chunk) {
        Log::Error("cannot decode sound " + clip.path + ": " + Mix_GetError());
    } else if (sampleFormatKnown_) {
        decoded.peak = PeakOf(*decoded.chunk);
    }
    return chunks_.emplace(clip.path, decoded).first->second;
}

void MixerBackend::ReleaseEnded() {
    // A one-shot may end on the device a little before the play state ends it.
    for (int c = 0; c < mix_.channelCount(); ++c)
        if (mix_.HandleOn(c) >= 0 && Mix_Playing(c) == 0 && Mix_Paused(c) == 0) mix_.Release(c);
}

// The device mixes on its own thread between any two of these calls. Turning channels down before any
// is turned up keeps every state in between at or below the new levels, so within the bound as well.
void MixerBackend::ApplyLevels() {
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < mix_.channelCount(); ++c) {
            const int level = mix_.LevelOf(c);
            int& now = applied_[static_cast<std::size_t>(c)];
            if (level == now || (pass == 0) != (level < now)) continue;
            Mix_Volume(c, level);
            now = level;
        }
}

int MixerBackend::soundingCount() const {
    int n = 0;
    for (int c = 0; c < mix_.channelCount(); ++c)
        if (mix_.HandleOn(c) >= 0 && Mix_Playing(c) != 0) ++n;
    return n;
}

int MixerBackend::Start(const AudioClip& clip, float volume, bool loop) {
    const Decoded& decoded = DecodedOf(clip);
    if (!decoded.chunk) return -1;
    ReleaseEnded();
    const int handle = nextHandle_++;
    int replaced = -1;
    const int channel = mix_.Acquire(handle, volume, decoded.peak, loop, replaced);
    if (channel < 0) return -1;
    if (replaced >= 0) Mix_HaltChannel(channel);
    // The new voice is silent until it plays, so its level may rise with the others.
    ApplyLevels();
    if (Mix_PlayChannel(channel, decoded.chunk, loop ? -1 : 0) < 0) {
        Log::Error("cannot play sound " + clip.path + ": " + Mix_GetError());
        mix_.Release(channel);
        ApplyLevels();
        return -1;
    }
    return handle;
}

void MixerBackend::Stop(int handle) {
    const int channel = mix_.ChannelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    mix_.Release(channel);
    ApplyLevels();
}

void MixerBackend::SetVolume(int handle, float volume) {
    const int channel = mix_.ChannelOf(handle);
    if (channel < 0) return;
    mix_.SetVolume(channel, volume);
    ApplyLevels();
}

void MixerBackend::SetPaused(int handle, bool paused) {
    const int channel = mix_.ChannelOf(handle);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

}  // namespace platform
