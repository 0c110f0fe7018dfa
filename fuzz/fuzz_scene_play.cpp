// Scenes made of the engine's own components, loaded and played for a few frames: what the loader lets
// through must never reach physics, animation, drawing or the interface as a number they cannot take.
// (Game components need their level around them; the loader target covers their fields.)
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/json_file.hpp"

namespace {
// True when every component type in the document is one of the engine's and no template is used.
bool EngineOnly(const nlohmann::json& v) {
    static const std::set<std::string> kEngine = {
        "Animator",      "AudioSource",       "BoxCollider2D",    "Button", "Camera",
        "Canvas",        "CapsuleCollider2D", "CircleCollider2D", "Image",  "PointerHandler",
        "RectTransform", "RigidBody2D",       "SpriteRenderer",   "Text"};
    if (v.is_object()) {
        if (v.contains("template")) return false;
        if (auto t = v.find("type");
            t != v.end() && (!t->is_string() || !kEngine.contains(t->get<std::string>())))
            return false;
        for (const auto& [k, x] : v.items())
            if (!EngineOnly(x)) return false;
    } else if (v.is_array()) {
        for (const auto& x : v)
            if (!EngineOnly(x)) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The loader refuses deeper files itself; the check below would only recurse that far first.
    if (platform::JsonNesting(fuzz::Bytes(data, size)) > platform::kJsonNestingLimit) return 0;
    const auto doc = nlohmann::json::parse(fuzz::Bytes(data, size), nullptr, false);
    if (doc.is_discarded() || !EngineOnly(doc)) return 0;
    fuzz::Put("scenes/fuzz.json", fuzz::Bytes(data, size));
    platform::World world(fuzz::DataCopy(), 1);
    platform::InstallStandardSystems(world);
    if (world.LoadSceneNow("fuzz")) return 0;
    for (int i = 0; i < 3; ++i)
        world.Step(1.0f / 60.0f);
    return 0;
}
