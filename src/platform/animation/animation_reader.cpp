/*
 * Reads clips out of parsed JSON and supplies the checked lookups that controller reading also
 * uses. The lookups leave the key they last looked at in `field`, while callers keep `object` at
 * the place being read. Fail combines both with the file name into a DataError. Because Fail
 * throws, a helper's result can be used at once, with no error value to test. ReadClip builds on
 * these helpers and returns the clip only after its frames and events have been checked and
 * sorted.
 */
#include "platform/animation/animation_reader.hpp"

#include <algorithm>

#include "platform/animation/animation_clip.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/render/sprite.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

// `object` and `field` are taken as they stand at the throw, so a caller must set both before it
// runs a check.
void AnimationReader::Fail(const std::string& message) {
    throw DataError(file_, object, field, message);
}

GameObject* AnimationReader::LoadTemplate(std::string_view) {
    Fail("animation data cannot refer to a template");
    // Not reached, since Fail throws.
    return nullptr;
}

void AnimationReader::OnlyKeys(const nlohmann::json& description,
                               std::initializer_list<std::string_view> allowed) {
    for (auto& [key, value] : description.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        // Points the error at the unknown key itself rather than at the key looked up before it.
        field = key;
        std::string list;
        for (std::string_view a : allowed)
            list += (list.empty() ? "" : ", ") + std::string(a);
        Fail("unknown key (expected one of: " + list + ")");
    }
}

const nlohmann::json* AnimationReader::Find(const nlohmann::json& description, const char* key,
                                            bool required) {
    // Set before the lookup, so that "missing" names the absent key. It stays set afterwards, so a
    // caller's own check of the value names the same key.
    field = key;
    auto it = description.find(key);
    if (it == description.end()) {
        if (required) Fail("missing");
        return nullptr;
    }
    // Points into `description`, so it is usable only while that document lives.
    return &*it;
}

const nlohmann::json& AnimationReader::Object(const nlohmann::json& value, const char* what) {
    if (!value.is_object()) Fail(std::string("expected an object (") + what + ")");
    return value;
}

const nlohmann::json& AnimationReader::List(const nlohmann::json& value) {
    if (!value.is_array()) Fail("expected a list");
    return value;
}

float AnimationReader::Number(const nlohmann::json& description, const char* key, float fallback) {
    const nlohmann::json* v = Find(description, key, false);
    // The fallback skips the range check. Callers use this to make a key required: they pass a
    // fallback that their own check then refuses.
    if (!v) return fallback;
    return static_cast<float>(CheckedNumber(*v, {-kWorldLimit, kWorldLimit}, *this));
}

std::string AnimationReader::Text(const nlohmann::json& description, const char* key) {
    // Safe to dereference: with `required` true, Find either returns a value or throws.
    const nlohmann::json& v = *Find(description, key, true);
    // The type test must come first, because get_ref throws the JSON library's own error on a
    // value that is not a string.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail("expected a non-empty text");
    return v.get<std::string>();
}

bool AnimationReader::Flag(const nlohmann::json& description, const char* key, bool fallback) {
    const nlohmann::json* v = Find(description, key, false);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail("expected true or false");
    return v->get<bool>();
}

std::unique_ptr<AnimationClip> AnimationReader::ReadClip(const nlohmann::json& description,
                                                         const std::string& name) {
    Object(description, "a clip with \"length\", \"frames\" and \"events\"");
    OnlyKeys(description, {"version", "comment", "length", "frames", "events"});
    auto clip = std::make_unique<AnimationClip>();
    clip->name = name;
    // A missing length becomes 0 and fails the next check, so the key is in effect required.
    clip->length = Number(description, "length", 0.0f);
    if (!(clip->length > 0.0f)) Fail("expected a length in seconds above 0");
    // Entries extend this text with their own number. The original is put back once both lists are
    // read.
    const std::string clipObject = object;
    // A missing time reads as -1 and is refused as negative. Both ends are allowed: in a clip of
    // 0.5 seconds, 0.5 passes and 0.6 fails. The clip's length must already be read when this
    // runs.
    auto timeIn = [&](const nlohmann::json& entry) {
        const float t = Number(entry, "time", -1.0f);
        if (t < 0.0f || t > clip->length) Fail("expected seconds from 0 to the clip's length");
        return t;
    };

    if (const nlohmann::json* frames = Find(description, "frames", false)) {
        int index = 0;
        for (const nlohmann::json& entry : List(*frames)) {
            object = clipObject + " / frame " + std::to_string(++index);
            // Otherwise an entry that is not an object would be blamed on the key read before it.
            field.clear();
            Object(entry, "{\"time\", \"sprite\"}");
            OnlyKeys(entry, {"time", "sprite"});
            SpriteKey key;
            key.time = timeIn(entry);
            const std::string sprite = Text(entry, "sprite");
            // Only a missing file is reworded as a fault of this frame. Other errors raised while
            // the sprite loads pass through unchanged.
            try {
                key.sprite = library_.Get<Sprite>(sprite);
            } catch (const MissingFileError&) {
                Fail("no sprite '" + sprite + "' in data/sprites");
            }
            clip->frames.push_back(key);
        }
    }
    if (const nlohmann::json* events = Find(description, "events", false)) {
        int index = 0;
        for (const nlohmann::json& entry : List(*events)) {
            object = clipObject + " / event " + std::to_string(++index);
            field.clear();
            Object(entry, "{\"time\", \"call\", optional \"int\", \"float\" or \"text\"}");
            OnlyKeys(entry, {"time", "call", "int", "float", "text"});
            AnimationEvent event;
            event.time = timeIn(entry);
            event.operation = Text(entry, "call");
            // Each kind of argument present overwrites the one before, so the count is what
            // reveals a conflict: "int" and "text" together give 2 and fail below. With none of
            // them, the argument keeps its initial value.
            int arguments = 0;
            if (const nlohmann::json* v = Find(entry, "int", false)) {
                int n = 0;
                FieldCodec<int>::Read(n, *v, *this);
                event.argument = n;
                ++arguments;
            }
            if (const nlohmann::json* v = Find(entry, "float", false)) {
                event.argument = static_cast<float>(CheckedNumber(*v, {-kWorldLimit, kWorldLimit}, *this));
                ++arguments;
            }
            if (const nlohmann::json* v = Find(entry, "text", false)) {
                if (!v->is_string()) Fail("expected a text");
                event.argument = v->get<std::string>();
                ++arguments;
            }
            if (arguments > 1) Fail("an event takes at most one argument");
            clip->events.push_back(std::move(event));
        }
    }
    object = clipObject;
    field.clear();
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Entries may be written in any order. A stable sort keeps those with equal times in the order
    // written, so two events at 0.5 stay as authored.
    std::stable_sort(clip->frames.begin(), clip->frames.end(), byTime);
    std::stable_sort(clip->events.begin(), clip->events.end(), byTime);
    return clip;
}

}  // namespace platform
