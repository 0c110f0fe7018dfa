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
};

// The main loop: window or headless, the command line, the trace.
class App {
  public:
    App(CommandLine options, GameHooks hooks);
    ~App();
    // Returns the process exit status.
    int Run();

    // For a benchmark of the window: frames follow one another as fast as they can (no vertical sync,
    // no target frame rate), and each frame's wall time, from its start to the next one's, goes to
    // `onFrame`.
    void MeasureFrames(std::function<void(World&, double seconds)> onFrame) { measure_ = std::move(onFrame); }

  private:
    // One line on standard error; status 2 (bad arguments or data).
    int Fail(const std::string& line);
    // One line on standard error; status 1: an output the user asked for could not be written.
    int FailOutput(const std::string& line);
    // Fixed 1/60 s frames until the frame limit, the end of autoplay, a quit or a written screenshot.
    // Returns an exit status, or -1 to go on to the summary.
    int RunFixedFrames(World& world, long& frames);
    // The window: real frame time (clamped to 1/3 s), window events, the player's window preferences
    // (place, fullscreen, vertical sync), frames paced by vertical sync or else by the target frame rate.
    int RunWindow(World& world, long& frames);

    CommandLine options_;
    GameHooks hooks_;
    Log::Sink previousSink_;
    bool sinkReplaced_ = false;
    std::function<void(World&, double)> measure_;
};

// Finds the data folder: --data, else $EVAC_DATA_DIR, else the installed ../share/evac/data beside the
// program's folder, else data/ beside the program, else (a run in the build tree) the source tree's.
std::string FindDataDir(const std::string& requested);

// Whether a window can be opened: an X11 or Wayland display, or a video driver the user chose.
bool DisplayAvailable();

}  // namespace platform
