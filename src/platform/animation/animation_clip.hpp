#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/operation.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

class Sprite;

// One picture of a clip: shown from `time` until the next frame's time (or the clip's end).
struct SpriteKey {
    float time = 0.0f;  // seconds from the clip's start, 0..length
    const Sprite* sprite = nullptr;
};

// An operation called by name on the components of the animated object when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, 0..length
    std::string operation;
    OpArg argument;  // none, int, float or text, as authored
};

// A sprite animation: its length, the sprite frames and the events, both sorted by time.
// Named clips live in data/animators/clips/NAME.json; a clip written inside a controller file is
// reachable by name as "CONTROLLER/CLIP".
class AnimationClip : public Asset {
  public:
    float length = 1.0f;  // seconds of one pass at speed 1; always above 0
    std::vector<SpriteKey> frames;
    std::vector<AnimationEvent> events;

    // The frame shown `clipTime` seconds into the clip (clamped to 0..length), or null without frames.
    const Sprite* FrameAt(float clipTime) const;

    static std::unique_ptr<AnimationClip> LoadAsset(AssetLibrary& library, std::string_view name);
};

}  // namespace platform
