#include "platform/audio/mixer_backend.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/log.hpp"

namespace platform {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kOutputRate = 44100;  // Hz; clips are converted to it when decoded
constexpr int kOutputChunk = 1024;  // sample frames per device buffer: about 23 ms of latency

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, kOutputChunk) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    Mix_AllocateChannels(kFirstChannels);
    backend->busy_.assign(kFirstChannels, false);
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkOf(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk) Log::Error("cannot decode sound " + clip.path + ": " + Mix_GetError());
    chunks_.emplace(clip.path, chunk);
    return chunk;
}

int MixerBackend::FreeChannel() {
    for (std::size_t i = 0; i < busy_.size(); ++i)
        if (!busy_[i]) return static_cast<int>(i);
    const int first = static_cast<int>(busy_.size());
    Mix_AllocateChannels(first * 2);
    busy_.resize(busy_.size() * 2, false);
    return first;
}

int MixerBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("cannot play sound " + clip.path + ": " + Mix_GetError());
        return -1;
    }
    busy_[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void MixerBackend::Stop(int handle) {
    if (handle < 0 || handle >= channelCount()) return;
    Mix_HaltChannel(handle);
    busy_[static_cast<std::size_t>(handle)] = false;
}

void MixerBackend::SetVolume(int handle, float volume) {
    if (handle >= 0 && handle < channelCount()) Mix_Volume(handle, MixerVolume(volume));
}

void MixerBackend::SetPaused(int handle, bool paused) {
    if (handle < 0 || handle >= channelCount()) return;
    if (paused) {
        Mix_Pause(handle);
    } else {
        Mix_Resume(handle);
    }
}

}  // namespace platform
