#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/system.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"

namespace platform {

// Writes the run's input as an input script (see input_script.hpp), so that --input plays it back: the
// header's directives (seed, scene, level, difficulty), then one line per key change and per control
// the script clicked, at the run's time (unscaled, as the script reads it).
//
// Keys are read from the input's state of each frame (one frame late, at the next frame's start), so
// that every source of keys is caught: the window, a script, the autoplay driver. Pointer input from a
// real mouse or finger is not recorded; it has no form in the script.
class InputRecorder : public System, public Input::Feeder {
  public:
    InputRecorder() = default;
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Opens PATH for writing and writes the header. False with "PATH: problem" in `error`.
    bool Open(const std::string& path, const InputScriptHeader& header, std::string& error);
    // Writes the last frame's keys and closes the file. False when a write failed.
    bool Close(World& world);

    void Feed(World& world) override;
    // A click, press or release that the input script applied this frame.
    void RecordPointerCommand(const InputCommand& command, double time);

  private:
    void WriteKeys(const Input& input, double time);
    void WriteLine(double time, const char* action, std::string_view argument);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool seenFrame_ = false;
    double frameTime_ = 0.0;  // unscaled time of the frame whose keys are written next
    std::array<bool, kKeyCount> held_{};
};

// Adds a recorder to the world's input. Install it before an input script, so that it is fed first and
// its lines stay in time order. Null, with the problem in `error`, when PATH cannot be written.
InputRecorder* InstallInputRecorder(World& world, const std::string& path, const InputScriptHeader& header,
                                    std::string& error);

}  // namespace platform
