/*
 * Compares the clip sounding now with the one seen at the last check and traces the difference.
 */
#include "game/music_watch.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"

namespace {
void Emit(platform::World& world, const platform::AudioClip& clip, const char* action) {
    world.trace().Emit("music", {{"clip", clip.name}, {"action", action}});
}
}  // namespace

void MusicWatch::Check(platform::World& world, const platform::AudioSource* source) {
    const platform::AudioClip* now = source && source->isPlaying() ? source->clip : nullptr;
    if (now == sounding_) return;
    if (world.trace().enabled()) {
        if (sounding_) Emit(world, *sounding_, "stop");
        if (now) Emit(world, *now, "start");
    }
    // Kept up to date with the trace off too, so that switching it on later reports no stale
    // change.
    sounding_ = now;
}
