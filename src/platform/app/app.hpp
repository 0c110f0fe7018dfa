#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/app/command_line.hpp"
#include "platform/core/log.hpp"

namespace platform {

class World;
class SettingsStore;
class InputRecorder;

// What the game tells the application: how to prepare a world before its first scene, what to add to
// the closing summary, and when a headless autoplay run is over.
struct GameHooks {
    std::string bootScene = "MainMenu";
    // Template copied into the world before a --scene other than the boot scene, standing in for the
    // persistent objects the boot scene would have made.
    std::string persistentTemplate = "Persistent";
    std::function<void(World&, const CommandLine&)> beforeFirstScene;
    std::function<void(World&, nlohmann::json& summary)> summary;
    std::function<bool(World&)> finished;  // autoplay: the scene was won or failed
    std::function<void(World&)> installAutoplay;
    // What the game refuses of the command line once the first scene is built and its data is known
    // (a --level past the last level): the line to print before exiting with status 2.
    std::function<std::optional<std::string>(World&, const CommandLine&)> checkLaunch;
    // A command of the game's that prints and exits instead of playing (--check-level, --generate): its
    // exit status, or nothing to play on. Called once the data folder is known, before any world.
    std::function<std::optional<int>(const CommandLine&, const std::string& dataDir)> command;
    // --watch: the tag of the object (the soldier) that a reload puts back where it was, with the camera.
    std::string watchKeepsTag;
};

// The run, window or headless: the command line, the world, the trace. It goes in three steps, so that a
// browser, which wants one call a frame, drives the same run as the native loop (RunFrameLoop, in
// platform/app/frame_loop.hpp): Start, then Frame until it says the run is over, then Finish.
class SceneWatch;

class App {
  public:
    App(CommandLine options, GameHooks hooks);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Start, every frame and Finish on this thread; returns the process exit status.
    int Run();

    // Everything before the first frame: the data, the store, the world and its first scene, the window
    // or the fixed frames. An exit status when the run ends here (bad arguments, bad data), else nothing.
    std::optional<int> Start();
    // One frame. False when the run is over: the frame limit, the end of autoplay, a quit, a written
    // screenshot or a failure; then Finish gives the exit status.
    bool Frame();
    // Waits, in a window, until the next frame is due (the target frame rate when vertical sync does not
    // pace the frames); returns at once headless. A browser paces the frames itself and never calls it.
    void WaitForNextFrame();
    // Whether frames are a fixed 1/60 s (headless, a screenshot) rather than real time in a window.
    bool fixedFrames() const { return mode_ == Mode::fixed; }
    // What follows the last frame: the window closed, the recorder and the trace closed with the
    // summary. Returns the process exit status.
    int Finish();

    // For a benchmark of the window: frames follow one another as fast as they can (no vertical sync,
    // no target frame rate), and each frame's wall time, from its start to the next one's, goes to
    // `onFrame`.
    void MeasureFrames(std::function<void(World&, double seconds)> onFrame) { measure_ = std::move(onFrame); }

  private:
    enum class Mode { none, fixed, window };
    struct WindowState;

    // One line on standard error; status 2 (bad arguments or data).
    int Fail(const std::string& line);
    // One line on standard error; status 1: an output the user asked for could not be written.
    int FailOutput(const std::string& line);
    std::optional<int> StartFixedFrames();
    std::optional<int> StartWindow();
    bool FixedFrame();
    bool WindowFrame();
    void FinishWindow();

    CommandLine options_;
    GameHooks hooks_;
    Log::Sink previousSink_;
    bool sinkReplaced_ = false;
    std::function<void(World&, double)> measure_;
    // Declared in this order, so that the world goes before the store it writes to.
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<World> world_;
    InputRecorder* recorder_ = nullptr;
    Mode mode_ = Mode::none;
    long frames_ = 0;
    long frameLimit_ = -1;  // -1: none
    bool capturing_ = false;
    bool over_ = false;
    int status_ = -1;  // an exit status once a frame failed
    std::unique_ptr<WindowState> window_;
    // --watch: the running scene's files; a change reloads the scene before the next frame.
    std::unique_ptr<SceneWatch> watch_;
    std::string watchedScene_;
    void WatchFiles(double now);
};

// Finds the data folder: --data, else $EVAC_DATA_DIR, else the installed ../share/evac/data beside the
// program's folder, else data/ beside the program, else (a run in the build tree) the source tree's.
std::string FindDataDir(const std::string& requested);

// Whether a window can be opened: an X11 or Wayland display, or a video driver the user chose.
bool DisplayAvailable();

}  // namespace platform
