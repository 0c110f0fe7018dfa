#include "platform/app/app.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"

namespace platform {

namespace fs = std::filesystem;

std::string FindDataDir(const std::string& requested, const char* argv0) {
    if (!requested.empty()) return requested;
    if (const char* env = std::getenv("EVAC_DATA"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    const fs::path base = ec ? fs::path(argv0 ? argv0 : ".").parent_path() : exe.parent_path();
    for (const fs::path& candidate : {base / "data", base.parent_path() / "data"})
        if (fs::exists(candidate / "scenes", ec)) return candidate.string();
    return EVAC_SOURCE_DATA_DIR;
}

App::App(CommandLine options, GameHooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {}

App::~App() = default;

int App::Fail(const std::string& line) {
    std::fprintf(stderr, "evac: %s\n", line.c_str());
    return 2;
}

int App::Run() {
    const std::string dataDir = FindDataDir(options_.dataDir, nullptr);
    if (!fs::exists(fs::path(dataDir) / "scenes")) return Fail("no data folder at " + dataDir);

    SettingsStore store(options_.store.empty() ? SettingsStore::DefaultFile() : fs::path(options_.store));
    World world(dataDir, options_.seed);
    world.setStore(&store);

    if (!options_.trace.empty() && !world.trace().Open(options_.trace))
        return Fail("cannot write the trace to " + options_.trace);
    store.onChange = [&world](std::string_view key, std::optional<int> value) {
        if (!world.trace().enabled()) return;
        nlohmann::json fields{{"key", std::string(key)}};
        fields["value"] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
        world.trace().Emit("store", fields);
    };

    const std::string first = options_.scene.empty() ? hooks_.bootScene : options_.scene;
    try {
        if (first != hooks_.bootScene && !hooks_.persistentTemplate.empty()) {
            Template persistent{world.templates().Get(hooks_.persistentTemplate), hooks_.persistentTemplate};
            world.Instantiate(persistent, {});
        }
    } catch (const DataError& e) {
        return Fail(e.what());
    }
    if (hooks_.beforeFirstScene) hooks_.beforeFirstScene(world, options_);
    if (auto error = world.LoadSceneNow(first)) return Fail(error->what());
    if (options_.autoplay && hooks_.installAutoplay) hooks_.installAutoplay(world);

    // Headless: fixed 1/60 s frames, so a run is a pure function of data, seed and input.
    constexpr float kFrame = 1.0f / 60.0f;
    long frameLimit = 600;
    if (options_.frames) frameLimit = *options_.frames;
    if (options_.seconds) frameLimit = static_cast<long>(std::ceil(*options_.seconds * 60.0 - 1e-9));
    if (options_.autoplay && !options_.frames && !options_.seconds) frameLimit = 60L * 60L * 20L;

    long frames = 0;
    while (frames < frameLimit && !world.quitRequested()) {
        world.Step(kFrame);
        ++frames;
        if (world.lastLoadError()) return Fail(world.lastLoadError()->what());
        if (options_.autoplay && hooks_.finished && hooks_.finished(world)) break;
    }

    nlohmann::json summary{{"scene", world.sceneName()}, {"frames", frames}};
    if (hooks_.summary) hooks_.summary(world, summary);
    world.trace().Emit("summary", summary);
    world.trace().Close();
    return 0;
}

}  // namespace platform
