/*
 * Picks the sprite for a moment of a clip and loads clips by name. A name with a slash is copied
 * out of its controller's own clips; a plain name is read from its own JSON file through
 * AnimationReader, which also sorts the frames that FrameAt depends on.
 */
#include "platform/animation/animation_clip.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_reader.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

// Walks the sorted keys and keeps the last one not later than clipTime. With keys at 0.5 and 1.0,
// time 0.2 gives the first sprite and time 1.0 the second; of keys with equal times the last wins.
const Sprite* AnimationClip::FrameAt(float clipTime) const {
    const Sprite* shown = nullptr;
    for (const SpriteKey& key : frames) {
        if (key.time > clipTime && shown) break;
        shown = key.sprite;  // before the first key's time the first frame shows
    }
    return shown;
}

namespace {
bool PlainName(const std::string& n) {
    return !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
}
}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::LoadAsset(AssetLibrary& library, std::string_view name) {
    const std::string n(name);
    // "CONTROLLER/CLIP": a clip written inside a controller file (the library keeps its own copy).
    if (const auto slash = n.find('/'); slash != std::string::npos) {
        const std::string owner = n.substr(0, slash);
        const std::string clipName = n.substr(slash + 1);
        const std::string label = "data/animators/" + owner + ".json";
        // The split is at the first slash, so "A/B/C" leaves "B/C" as the clip name and is refused
        // here, as is an empty half.
        if (!PlainName(owner) || !PlainName(clipName)) throw DataError(label, n, "", "not a valid clip name");
        const AnimatorController* controller = library.Get<AnimatorController>(owner);
        for (const auto& clip : controller->ownClips)
            if (clip->name == clipName) return std::make_unique<AnimationClip>(*clip);
        throw MissingFileError(label, "clip '" + clipName + "'", "clips", "no such clip in the file");
    }
    const std::string label = "data/animators/clips/" + n + ".json";
    // Checked before the name becomes part of a path, so separators and dot names never reach the
    // file lookup.
    if (!PlainName(n)) throw DataError(label, n, "", "not a valid clip name");
    auto read = ReadJsonFile(library.dataDir() / "animators" / "clips" / (n + ".json"), label);
    if (!read) throw MissingFileError(label, "", "", "file not found");
    const nlohmann::json doc = std::move(*read);
    AnimationReader reader(library, label);
    reader.object = "clip '" + n + "'";
    return reader.ReadClip(doc, n);
}

}  // namespace platform
