/*
 * Tells when a level's files have changed on disk and loads the scene again in place. The files
 * are boiled down to one 64-bit fingerprint of their paths, sizes and times; the constructor takes
 * the first, so only later changes count, and Changed compares each new one with the last.
 * ReloadWatchedScene shares no state with that class, so the caller has to join the two.
 */
#include "platform/app/scene_watch.hpp"

#include <functional>

#include "platform/core/game_object.hpp"
#include "platform/core/template.hpp"
#include "platform/core/text.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/ui/text.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOverlay = "watch_error";

void Mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// A file that cannot be looked up mixes in zeros for its size and time, so one that vanishes or
// comes back alters the fingerprint instead of raising an error.
void MixFile(std::uint64_t& h, const fs::path& file) {
    std::error_code ec;
    Mix(h, std::hash<std::string>{}(file.string()));
    const auto size = fs::file_size(file, ec);
    Mix(h, ec ? 0 : static_cast<std::uint64_t>(size));
    const auto time = fs::last_write_time(file, ec);
    Mix(h, ec ? 0 : static_cast<std::uint64_t>(time.time_since_epoch().count()));
}

Text* MessageOf(GameObject& overlay) {
    for (GameObject* child : overlay.transform().children())
        if (child->name() == "Message") return child->GetComponent<Text>();
    for (GameObject* child : overlay.transform().children())
        if (Text* t = MessageOf(*child)) return t;
    return nullptr;
}

}  // namespace

SceneWatch::SceneWatch(fs::path dataDir, std::string scene, double period)
    : dataDir_(std::move(dataDir)), scene_(std::move(scene)), period_(period) {
    seen_ = Fingerprint();
}

std::uint64_t SceneWatch::Fingerprint() const {
    std::uint64_t h = 0;
    MixFile(h, dataDir_ / "scenes" / (scene_ + ".json"));
    for (const char* folder : {"maps", "missions"}) {
        std::error_code ec;
        // A missing folder sets ec and simply adds no files.
        for (fs::recursive_directory_iterator it(dataDir_ / folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec)) MixFile(h, it->path());
    }
    return h;
}

bool SceneWatch::Changed(double now) {
    // The first call looks at once, since lastLook_ starts far below zero. With a period of 0.25
    // and a look at 10.0, a call at 10.2 returns here without touching the disk.
    if (now - lastLook_ < period_) return false;
    lastLook_ = now;
    const std::uint64_t h = Fingerprint();
    if (h == seen_) return false;
    seen_ = h;
    return true;
}

std::optional<DataError> ReloadWatchedScene(World& world, const std::string& scene,
                                            const std::string& keepTag) {
    // Copies of the positions, not pointers: the objects are looked up again after the load, which
    // may have replaced them.
    std::optional<Vec3> camera, kept;
    if (const Camera* c = world.FindObjectOfType<Camera>()) camera = c->transform().position();
    if (const GameObject* o = keepTag.empty() ? nullptr : world.FindWithTag(keepTag))
        kept = o->transform().position();
    if (auto error = world.LoadSceneNow(scene)) {
        // An overlay left by an earlier failure is used again, so repeated failures change its
        // text rather than pile up.
        GameObject* overlay = world.FindByName(kOverlay);
        if (!overlay) {
            try {
                overlay = world.Instantiate(Template{world.templates().Get(kOverlay), kOverlay}, {});
            } catch (const DataError&) {
                return error;  // without its picture the line is still in the log
            }
        }
        if (Text* text = MessageOf(*overlay)) text->text = Utf8ToUtf16(error->what());
        return error;
    }
    if (Camera* c = world.FindObjectOfType<Camera>(); c && camera) c->transform().setPosition(*camera);
    if (GameObject* o = keepTag.empty() ? nullptr : world.FindWithTag(keepTag); o && kept)
        o->transform().setPosition(*kept);
    return std::nullopt;
}

}  // namespace platform
