#pragma once

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

// The level's effect voice: the audio source on the level controller's object. Explosions, barricades,
// windows and traps play their one-shots through it; null (and silence) in a level without one.
platform::AudioSource* LevelEffectSource();
// Plays the clip once on the level's effect voice; no clip or no voice is silence.
void PlayLevelSound(const platform::AudioClip* clip, float volumeScale = 1.0f);
