#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/input/input.hpp"
#include "platform/input/key.hpp"

namespace platform {

class World;

// One line of an input script: "SECONDS ACTION ARG".
//   down KEY / up KEY      a key (names of KeyFromName)
//   click NAME             a full click on the control of the object named NAME
//   press NAME             pointer enter and down on that control
//   release NAME           pointer up and exit on that control
// NAME is the rest of the line, so object names may hold spaces. "#" starts a comment; blank lines are
// allowed; times are seconds of game time, never decreasing.
// Before the first timed line, directives set up the run the script was made for (a recording starts
// with them): "seed N", "scene NAME", "level N", "difficulty 0|1|2".
struct InputCommand {
    enum class Action { down, up, click, press, release };
    double time = 0.0;
    Action action = Action::down;
    Key key = Key::space;  // down, up
    std::string name;      // click, press, release
    int line = 0;          // in the file, from 1
};

// The directives of a script; what the command line gives explicitly wins over them.
struct InputScriptHeader {
    std::optional<std::uint64_t> seed;
    std::string scene;  // empty: not given
    std::optional<int> level;
    std::optional<int> difficulty;
};

// The largest script read, in bytes: a recording of hours of play stays far below it.
inline constexpr std::uintmax_t kMaxInputScriptBytes = 1024 * 1024;

// Strict: the first bad line stops the parse with "FILE:LINE: problem" in `error`.
bool ParseInputScript(std::string_view text, const std::string& fileName, std::vector<InputCommand>& out,
                      InputScriptHeader& header, std::string& error);
bool ParseInputScript(std::string_view text, const std::string& fileName, std::vector<InputCommand>& out,
                      std::string& error);

// Reads and parses PATH: a regular file of at most kMaxInputScriptBytes. False with "PATH: problem" or
// "PATH:LINE: problem" in `error` otherwise.
bool ReadInputScript(const std::string& path, std::vector<InputCommand>& out, InputScriptHeader& header,
                     std::string& error);

// Applies each command in the first frame whose game time has reached the command's time, before that
// frame's input is sampled. Clicks and presses go to a shown control of that name (an error is logged
// when there is none, and the run goes on, as a tap on an empty spot would).
class InputScript : public System, public Input::Feeder {
  public:
    InputScript(std::string fileName, std::vector<InputCommand> commands);

    // Told of every click, press and release as it is applied (the input recorder listens here).
    std::function<void(const InputCommand&)> onPointerCommand;

    // Script times count the seconds of the run (frames x 1/60 s headless), pauses included: a script
    // that presses Pause must still reach its Continue line, which scaled game time never would. Set
    // false to follow the game's own clock instead.
    bool useUnscaledTime = true;

    bool finished() const { return next_ >= commands_.size(); }
    void Feed(World& world) override;

  private:
    void Apply(World& world, const InputCommand& command);

    std::string fileName_;
    std::vector<InputCommand> commands_;
    std::size_t next_ = 0;
};

// Adds an InputScript of these commands to the world (with the world's Input and interface systems).
InputScript& InstallInputScript(World& world, const std::string& fileName,
                                std::vector<InputCommand> commands);
// Reads PATH (see ReadInputScript), then installs it. False, with the problem in `error`, and nothing
// added, when the file is bad.
bool InstallInputScript(World& world, const std::string& path, std::string& error);

}  // namespace platform
