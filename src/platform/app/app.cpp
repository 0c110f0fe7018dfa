#include "platform/app/app.hpp"

#include "platform/app/run_files.hpp"
#include "platform/app/scene_watch.hpp"
#include "platform/app/shared_data.hpp"
#include "platform/app/standard_systems.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window_target.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/settings/preferences.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

namespace fs = std::filesystem;

std::string FindDataDir(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* env = std::getenv("EVAC_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = exe.parent_path();
        for (const fs::path& candidate : {bin.parent_path() / "share" / "evac" / "data", bin / "data"})
            if (fs::is_directory(candidate / "scenes", ec)) return candidate.string();
    }
    return EVAC_SOURCE_DATA_DIR;
}

bool DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // a page always has its canvas
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
#endif
}

App::App(CommandLine options, GameHooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {
    // Informational lines (a scene's set-up notes and the like) are for developers: a player sees
    // errors only, unless --verbose.
    if (!options_.verbose) {
        previousSink_ = Log::SetSink([](LogLevel level, std::string_view line) {
            if (level == LogLevel::error)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        sinkReplaced_ = true;
    }
}

App::~App() {
    // The window and its video subsystem go before the world and its render system.
    if (window_) RenderSystem::Of(*world_).SetTarget(nullptr);
    window_.reset();
    world_.reset();
    store_.reset();
    if (sinkReplaced_) Log::SetSink(std::move(previousSink_));
}

int App::Fail(const std::string& line) {
    std::fprintf(stderr, "evac: %s\n", line.c_str());
    return 2;
}

int App::FailOutput(const std::string& line) {
    std::fprintf(stderr, "evac: %s\n", line.c_str());
    return 1;
}

int App::Run() {
    if (const std::optional<int> ended = Start()) return *ended;
    while (Frame())
        WaitForNextFrame();
    return Finish();
}

std::optional<int> App::Start() {
    // A command that prints and exits (the game's, below) needs no display.
    const bool command = !options_.checkLevel.empty() || options_.generate || !options_.dumpScene.empty();
    if (!command && !options_.headless && options_.screenshot.empty() && !DisplayAvailable())
        return Fail("no display found, so no window can be opened; --headless runs without one");
    const std::string dataDir = FindDataDir(options_.dataDir);
    if (auto fault = DataDirFault(dataDir)) return Fail(*fault);
    if (auto problem = CheckSharedDataFiles(dataDir)) return Fail(*problem);
    Log::Info("data folder: " + dataDir);
    if (hooks_.command)
        if (const auto status = hooks_.command(options_, dataDir)) return *status;

    // The script's own directives set up the run it was made for, unless the command line says otherwise.
    std::vector<InputCommand> script;
    if (!options_.input.empty()) {
        InputScriptHeader header;
        std::string error;
        if (!ReadInputScript(options_.input, script, header, error)) return Fail("--input " + error);
        if (!options_.seedGiven && header.seed) options_.seed = *header.seed;
        if (options_.scene.empty()) options_.scene = header.scene;
        if (!options_.level) options_.level = header.level;
        if (!options_.difficulty) options_.difficulty = header.difficulty;
    }

    // A --store that can never be a file is the player's mistake, told now: the game would otherwise
    // play on and lose every change when it ends.
    if (!options_.store.empty())
        if (const std::string why = SettingsStore::Unusable(options_.store); !why.empty())
            return Fail("--store " + Printable(options_.store, 60) + " " + why);
    const fs::path storeFile =
        options_.store.empty() ? SettingsStore::DefaultFile() : fs::path(options_.store);
    if (auto clash = CheckRunFiles(options_, {dataDir, storeFile, Preferences::FileBeside(storeFile)}))
        return Fail(*clash);
    store_ = std::make_unique<SettingsStore>(storeFile);
    SettingsStore& store = *store_;
    world_ = std::make_unique<World>(dataDir, options_.seed);
    World& world = *world_;
    world.setStore(&store);
    // The input script feeds the input system, which must exist first; the recorder is fed before the
    // script, so that its lines stay in time order; the rest follow in frame order.
    Input::Of(world);
    // The player's keys, volumes and window live beside the progress, in a file a new game leaves alone.
    world.AddSystem(std::make_unique<Preferences>(Preferences::FileBeside(storeFile)))
        ->LoadBindings(Input::Of(world));
    if (!options_.record.empty()) {
        InputScriptHeader header{options_.seed, options_.scene, options_.level, options_.difficulty};
        std::string error;
        recorder_ = InstallInputRecorder(world, options_.record, header, error);
        if (!recorder_) return Fail("--record " + error);
    }
    if (!options_.input.empty()) {
        InputScript& installed = InstallInputScript(world, options_.input, std::move(script));
        if (recorder_)
            installed.onPointerCommand = [recorder = recorder_, &world](const InputCommand& c) {
                recorder->RecordPointerCommand(c, world.time().unscaledTime);
            };
    }
    InstallStandardSystems(world);

    if (!options_.trace.empty() && !world.trace().Open(options_.trace))
        return Fail("cannot write the trace to " + Printable(options_.trace, 60));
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
    if (hooks_.checkLaunch)
        if (auto refused = hooks_.checkLaunch(world, options_)) return Fail(*refused);
    if (options_.autoplay && hooks_.installAutoplay) hooks_.installAutoplay(world);
    if (options_.watch) {
        watch_ = std::make_unique<SceneWatch>(world.dataDir(), world.sceneName());
        watchedScene_ = world.sceneName();
    }

    RenderSystem& render = RenderSystem::Of(world);
    if (options_.windowWidth > 0) render.setOutputSize(options_.windowWidth, options_.windowHeight);
    if (!options_.screenshot.empty()) render.CaptureAt(options_.screenshot, options_.screenshotAt);
    // Headless, nothing draws the frame: only what is in view is worked out.
    if (options_.headless) render.setDrawListWanted(false);
    return options_.headless || !options_.screenshot.empty() ? StartFixedFrames() : StartWindow();
}

bool App::Frame() {
    if (over_) return false;
    const bool more = mode_ == Mode::fixed ? FixedFrame() : mode_ == Mode::window && WindowFrame();
    over_ = !more;
    return more;
}

int App::Finish() {
    if (status_ >= 0) return status_;
    if (!world_) return Fail("the run was never started");
    World& world = *world_;
    if (mode_ == Mode::fixed && capturing_) {
        RenderSystem& render = RenderSystem::Of(world);
        if (render.captureState() == RenderSystem::CaptureState::failed)
            return FailOutput(Printable(render.captureError(), 120));
        if (render.captureState() == RenderSystem::CaptureState::pending)
            return Fail("the game time never reached " + std::to_string(options_.screenshotAt) + " s");
    }
    if (mode_ == Mode::window) FinishWindow();
    if (recorder_ && !recorder_->Close(world))
        return FailOutput("--record " + Printable(options_.record, 60) + ": the write failed");

    nlohmann::json summary{{"scene", world.sceneName()}, {"frames", frames_}};
    if (hooks_.summary) hooks_.summary(world, summary);
    world.trace().Emit("summary", summary);
    if (!world.trace().Close())
        return FailOutput("--trace " + Printable(options_.trace, 60) + ": the write failed");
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

// The game's icon on the window (and so in the task bar); without the picture the system's default stays.
// An optional data file read with the checks of every data file (a regular file inside the data folder,
// of bounded size): its bytes, or empty when it is missing or refused (said as an error).
std::string OptionalDataFile(const fs::path& dataDir, const std::string& name) {
    try {
        if (auto bytes = ReadDataFile(dataDir / name, "data/" + name)) return *bytes;
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    return {};
}

void ShowIcon(SDL_Renderer* renderer, const fs::path& dataDir) {
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    if (!window) return;
    const std::string bytes = OptionalDataFile(dataDir, "icon.png");
    if (bytes.empty()) return;
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!icon) {
        Log::Info("no window icon: " + std::string(IMG_GetError()));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The video subsystem for the life of the window.
struct VideoSession {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~VideoSession() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSession() = default;
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};
}  // namespace

// What a run in a window keeps from frame to frame.
struct App::WindowState {
    VideoSession video;
    WindowTarget* window = nullptr;  // owned by the render system
    // The place to remember is the last one seen in a window, never the fullscreen one.
    WindowTarget::Place windowed;
    double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = 0;
    Uint64 deadline = 0;  // when the next frame is due, with a target frame rate and no vsync
    bool running = true;
};

std::optional<int> App::StartFixedFrames() {
    mode_ = Mode::fixed;
    RenderSystem& render = RenderSystem::Of(*world_);
    capturing_ = render.captureState() == RenderSystem::CaptureState::pending;
    frameLimit_ = FrameLimit(options_, options_.autoplay ? 60L * 60L * 20L : 600L);
    if (capturing_) {
        // The capture ends the run; a paused game that never reaches the time gives up after a while.
        frameLimit_ = static_cast<long>(std::ceil(options_.screenshotAt * 60.0)) + 60L * 60L;
    }
    return std::nullopt;
}

bool App::FixedFrame() {
    World& world = *world_;
    if (frames_ >= frameLimit_ || world.quitRequested()) return false;
    WatchFiles(static_cast<double>(frames_) * kFixedFrame);
    world.Step(kFixedFrame);
    ++frames_;
    // Watching, a refused load is shown on screen and the game plays on.
    if (world.lastLoadError() && !watch_) {
        status_ = Fail(world.lastLoadError()->what());
        return false;
    }
    if (capturing_) return RenderSystem::Of(world).captureState() == RenderSystem::CaptureState::pending;
    return !(options_.autoplay && hooks_.finished && hooks_.finished(world));
}

std::optional<int> App::StartWindow() {
    World& world = *world_;
    auto state = std::make_unique<WindowState>();
    if (!state->video.ok)
        return Fail(std::string("no window can be opened (") + Printable(SDL_GetError(), 40) +
                    "); --headless runs without one");
    Preferences& prefs = Preferences::Of(world);
    const bool sized = options_.windowWidth > 0;
    auto owned = std::make_unique<WindowTarget>("Evac", sized ? options_.windowWidth : 1280,
                                                sized ? options_.windowHeight : 720);
    if (!owned->ok()) return Fail("cannot open a window: " + owned->error());
    ShowIcon(owned->renderer(), world.dataDir());
    WindowTarget& window = *owned;
    // A size on the command line wins over the place the player left the window in.
    if (const auto place = prefs.windowPlace(); place && !sized)
        window.RestorePlace({place->x, place->y, place->width, place->height});
    state->windowed = window.place();
    window.SetFullscreen(prefs.fullscreen());
    window.SetVSync(prefs.vsync() && !measure_ ? 1 : 0);
    RenderSystem::Of(world).SetTarget(std::move(owned));
    state->window = &window;
    Input::Of(world).StartGamepads(OptionalDataFile(world.dataDir(), "gamecontrollerdb.txt"));
    // Sound only where a person listens; without a device the game plays on silently.
    AudioSystem::Of(world).UseMixer();

    frameLimit_ = FrameLimit(options_, -1);
    state->last = SDL_GetPerformanceCounter();
    state->deadline = state->last;
    window_ = std::move(state);
    mode_ = Mode::window;
    return std::nullopt;
}

bool App::WindowFrame() {
    World& world = *world_;
    WindowState& state = *window_;
    WindowTarget& window = *state.window;
    if (!state.running || world.quitRequested() || (frameLimit_ >= 0 && frames_ >= frameLimit_)) return false;
    Preferences& prefs = Preferences::Of(world);
    Input& input = Input::Of(world);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) state.running = false;
        if (window.HandleEvent(event)) {
            prefs.SetFullscreen(window.fullscreen());  // F11
            continue;
        }
        // Input hook: every other window event goes to the input system, which queues it for the
        // next frame's BeginFrame.
        input.HandleSdlEvent(event);
    }
    if (!state.running) return false;
    if (!window.fullscreen()) state.windowed = window.place();

    const Time& time = world.time();
    // The player's choices (the settings screen) rule the window; the game's own vSyncCount only
    // matters where there is no player to choose (it is kept for the record in headless runs).
    window.SetFullscreen(prefs.fullscreen());
    window.SetVSync(prefs.vsync() && !measure_ ? 1 : 0);
    RenderSystem::Of(world).setPixelFill(prefs.sharpFill() ? PixelFill::sharp : PixelFill::whole);
    if (time.sleepTimeout == Time::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - state.last) / state.ticksPerSecond;
    const double delta = std::min(elapsed, kLongestFrame);
    state.last = now;
    if (measure_ && frames_ > 0) measure_(world, elapsed);
    WatchFiles(static_cast<double>(now) / state.ticksPerSecond);
    // A refused scene was logged by the world; the player stays in the scene that works. The world
    // steps its physics in fixed steps whatever the frame time is.
    world.Step(static_cast<float>(delta));
    ++frames_;
    return !(options_.autoplay && hooks_.finished && hooks_.finished(world));
}

void App::WatchFiles(double now) {
    if (!watch_) return;
    World& world = *world_;
    // The player may have gone on to another scene: its files are the ones to watch then.
    if (world.sceneName() != watchedScene_) {
        watch_ = std::make_unique<SceneWatch>(world.dataDir(), world.sceneName());
        watchedScene_ = world.sceneName();
    }
    if (!watch_->Changed(now)) return;
    if (auto error = ReloadWatchedScene(world, world.sceneName(), hooks_.watchKeepsTag)) {
        Log::Error(std::string("--watch: ") + error->what());
    } else {
        Log::Info("--watch: reloaded " + world.sceneName());
        if (world.trace().enabled()) world.trace().Emit("scene_reloaded", {{"scene", world.sceneName()}});
    }
}

void App::WaitForNextFrame() {
    if (mode_ != Mode::window || over_) return;
    WindowState& state = *window_;
    const WindowTarget& window = *state.window;
    const Preferences& prefs = Preferences::Of(*world_);
    // With vertical sync the present waits for the display, which paces the frames at its own rate.
    // Without it, a target frame rate (the display's own, when vertical sync was asked for but the
    // renderer cannot) is kept by deadlines, so late frames do not add up: a sleep of the whole
    // time but the last millisecond, then short yields to the exact tick.
    int pace = 0;  // frames per second, 0: none
    if (!window.vsync() && !measure_)
        pace =
            prefs.vsync() && window.refreshRate() > 0 ? window.refreshRate() : world_->time().targetFrameRate;
    if (pace > 0) {
        const double ticksPerSecond = state.ticksPerSecond;
        const auto period = static_cast<Uint64>(ticksPerSecond / pace);
        state.deadline += period;
        Uint64 current = SDL_GetPerformanceCounter();
        if (current > state.deadline + period) state.deadline = current;  // far behind: start again from now
        const auto slack = static_cast<Uint64>(ticksPerSecond / 1000.0);
        if (state.deadline > current + slack)
            std::this_thread::sleep_for(std::chrono::duration<double>(
                static_cast<double>(state.deadline - current - slack) / ticksPerSecond));
        while (SDL_GetPerformanceCounter() < state.deadline)
            std::this_thread::yield();
    } else {
        state.deadline = SDL_GetPerformanceCounter();
    }
}

void App::FinishWindow() {
    WindowState& state = *window_;
    Preferences::Of(*world_).SetWindowPlace(
        {state.windowed.x, state.windowed.y, state.windowed.width, state.windowed.height});
    // The window goes before the video subsystem does.
    RenderSystem::Of(*world_).SetTarget(nullptr);
    window_.reset();
}

}  // namespace platform
