#include "platform/app/app.hpp"

#include "platform/app/standard_systems.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window_target.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/ui_system.hpp"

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
    // The input script feeds the input system, which must exist first; the rest follow in frame order.
    Input::Of(world);
    if (!options_.input.empty()) {
        std::string error;
        if (!InstallInputScript(world, options_.input, error)) return Fail(error);
    }
    InstallStandardSystems(world);

    if (!options_.trace.empty() && !world.trace().Open(options_.trace))
        return Fail("cannot write the trace to " + options_.trace);
    store.onChange = [&world](std::string_view key, std::optional<int> value) {
        if (!world.trace().enabled()) return;
        nlohmann::json fields{{"key", std::string(key)}};
        fields["value"] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
        world.trace().Emit("store", fields);
    };
    store.onWriteFailed = [&world](std::string_view key, const std::string& reason) {
        if (world.trace().enabled())
            world.trace().Emit("store_failed", {{"key", std::string(key)}, {"error", reason}});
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

    RenderSystem& render = RenderSystem::Of(world);
    long frames = 0;
    if (!options_.screenshot.empty()) render.CaptureAt(options_.screenshot, options_.screenshotAt);
    const int status = options_.headless || !options_.screenshot.empty() ? RunFixedFrames(world, frames)
                                                                         : RunWindow(world, frames);
    if (status >= 0) return status;

    nlohmann::json summary{{"scene", world.sceneName()}, {"frames", frames}};
    if (hooks_.summary) hooks_.summary(world, summary);
    world.trace().Emit("summary", summary);
    world.trace().Close();
    return 0;
}

namespace {
// Headless runs step fixed 1/60 s frames, so a run is a pure function of data, seed and input.
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr double kLongestFrame = 1.0 / 3.0;  // seconds; a longer pause (a debugger, a dragged window) is cut

// How many frames an explicit --frames or --seconds allows; `fallback` otherwise.
long FrameLimit(const CommandLine& o, long fallback) {
    if (o.frames) return *o.frames;
    if (o.seconds) return static_cast<long>(std::ceil(*o.seconds * 60.0 - 1e-9));
    return fallback;
}

// The video subsystem for the life of the window.
struct VideoSession {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~VideoSession() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
}  // namespace

int App::RunFixedFrames(World& world, long& frames) {
    RenderSystem& render = RenderSystem::Of(world);
    const bool capturing = render.captureState() == RenderSystem::CaptureState::pending;
    long frameLimit = FrameLimit(options_, options_.autoplay ? 60L * 60L * 20L : 600L);
    if (capturing) {
        // The capture ends the run; a paused game that never reaches the time gives up after a while.
        frameLimit = static_cast<long>(std::ceil(options_.screenshotAt * 60.0)) + 60L * 60L;
    }
    while (frames < frameLimit && !world.quitRequested()) {
        world.Step(kFixedFrame);
        ++frames;
        if (world.lastLoadError()) return Fail(world.lastLoadError()->what());
        if (capturing && render.captureState() != RenderSystem::CaptureState::pending) break;
        if (!capturing && options_.autoplay && hooks_.finished && hooks_.finished(world)) break;
    }
    if (capturing) {
        if (render.captureState() == RenderSystem::CaptureState::failed) return Fail(render.captureError());
        if (render.captureState() == RenderSystem::CaptureState::pending)
            return Fail("the game time never reached " + std::to_string(options_.screenshotAt) + " s");
    }
    return -1;
}

int App::RunWindow(World& world, long& frames) {
    VideoSession video;
    if (!video.ok) return Fail(std::string("cannot start the video: ") + SDL_GetError());
    auto owned = std::make_unique<WindowTarget>("Evac", 1280, 720);
    if (!owned->ok()) return Fail("cannot open a window: " + owned->error());
    WindowTarget& window = *owned;
    RenderSystem& render = RenderSystem::Of(world);
    render.SetTarget(std::move(owned));
    Input& input = Input::Of(world);
    // Sound only where a person listens; without a device the game plays on silently.
    AudioSystem::Of(world).UseMixer();

    const long frameLimit = FrameLimit(options_, -1);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && !world.quitRequested() && (frameLimit < 0 || frames < frameLimit)) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            if (window.HandleEvent(event)) continue;
            // Input hook: every other window event goes to the input system, which queues it for the
            // next frame's BeginFrame.
            input.HandleSdlEvent(event);
        }
        if (!running) break;

        const Time& time = world.time();
        window.SetVSync(time.vSyncCount);
        if (time.sleepTimeout == Time::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = std::min(static_cast<double>(now - last) / ticksPerSecond, kLongestFrame);
        last = now;
        // A refused scene was logged by the world; the player stays in the scene that works.
        world.Step(static_cast<float>(delta));
        ++frames;
        if (options_.autoplay && hooks_.finished && hooks_.finished(world)) break;

        if (time.targetFrameRate > 0) {
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            const double wait = 1.0 / time.targetFrameRate - spent;
            if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    // The window goes before the video subsystem does.
    render.SetTarget(nullptr);
    return -1;
}

}  // namespace platform
