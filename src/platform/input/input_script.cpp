/*
 * Turns the text of an input script into timed commands and plays them into a world as key states
 * and clicks on named controls. The text is read from a size-limited regular file and parsed line
 * by line into a header of directives and a list of commands ordered by time; one bad line rejects
 * the script. Installing hands that list to a system that is also an input feeder. On each feed it
 * applies the commands that have come due, moving a cursor forward through the list, so the list
 * has to be in time order before it is installed.
 */
#include "platform/input/input_script.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.hpp"
#include "platform/core/number_chars.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/pointer_target.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

namespace {
constexpr std::string_view kSpace = " \t";

// The second search cannot fail, since the first has already found a character that is not a
// space. For "  a b " the first is at 2 and the last at 4, so 3 characters remain: "a b".
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    // `rest` must come in trimmed: a leading space would give an empty word. "1.5 click New Game"
    // yields "1.5" and leaves "click New Game". Without a space, `end` is npos, so the word takes
    // everything and `rest` becomes empty.
    const auto end = rest.find_first_of(kSpace);
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// Built from the enum, so a key added before Key::count shows up in the error text by itself. The
// last name is joined with " or ", those between with commas.
std::string KeyList() {
    std::string list;
    for (int i = 0; i < kKeyCount; ++i) {
        if (i) list += i + 1 == kKeyCount ? " or " : ", ";
        list += KeyName(static_cast<Key>(i));
    }
    return list;
}

// A word of the file as an error line shows it: control bytes as '?', and cut short.
std::string Shown(std::string_view word) {
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (const char ch : word.substr(0, kLongest)) {
        const auto c = static_cast<unsigned char>(ch);
        // The test needs the unsigned value: where char is signed, bytes from 0x80 up are negative
        // and would count as control bytes, turning UTF-8 letters into '?'.
        out += c < 0x20 || c == 0x7f ? '?' : ch;
    }
    if (word.size() > kLongest) out += "...";
    return out;
}

// A stream drops trailing zeros, so 2.5 prints as "2.5", where std::to_string would give
// "2.500000".
std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// For callers that don't need the directives: they are still checked, and a bad one still fails
// the parse, but their values are dropped.
bool ParseInputScript(std::string_view text, const std::string& fileName, std::vector<InputCommand>& out,
                      std::string& error) {
    InputScriptHeader header;
    return ParseInputScript(text, fileName, out, header, error);
}

// On failure `out` is emptied, but `header` may keep directives read before the bad line, so use
// it only after a true result.
bool ParseInputScript(std::string_view text, const std::string& fileName, std::vector<InputCommand>& out,
                      InputScriptHeader& header, std::string& error) {
    out.clear();
    header = {};
    int lineNumber = 0;
    // The second condition lets an empty text make one pass, which ends at the break below: an
    // empty script is valid and has no commands.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The cut comes before any word is read, so an object name cannot contain '#': "click Door
        // # 2" looks for "Door".
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Trim knows only spaces and tabs, so the '\r' of a Windows line ending has to go first or
        // it would stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        // Returns false so that a caller can report and leave in one statement. Clearing `out`
        // keeps a half-read script from being played.
        auto fail = [&](const std::string& problem) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            out.clear();
            return false;
        };

        InputCommand c;
        c.line = lineNumber;
        std::string_view rest = line;
        const std::string_view timeWord = NextWord(rest);
        if (timeWord == "seed" || timeWord == "scene" || timeWord == "level" || timeWord == "difficulty") {
            // Timed commands already in `out` close the header. A directive given twice is
            // accepted, and the later value stands.
            if (!out.empty())
                return fail("'" + std::string(timeWord) + "' must come before the first timed line");
            if (timeWord == "scene") {
                if (rest.empty() || rest.find_first_of(kSpace) != std::string_view::npos)
                    return fail("'scene' needs one scene name");
                header.scene = std::string(rest);
                continue;
            }
            const char* end = rest.data() + rest.size();
            if (timeWord == "seed") {
                std::uint64_t seed = 0;
                const auto [p, e] = std::from_chars(rest.data(), end, seed);
                // from_chars stops at the first character it cannot use, so `p != end` is what
                // refuses "12x". A minus sign or a value beyond 64 bits comes back as an error
                // code.
                if (rest.empty() || e != std::errc() || p != end) return fail("'seed' needs a whole number");
                header.seed = seed;
                continue;
            }
            int value = 0;
            const auto [p, e] = std::from_chars(rest.data(), end, value);
            // Level is bounded just by the type, difficulty by 2: "level 7" passes and "difficulty
            // 3" fails. A negative number parses here, unlike for the seed, hence the separate
            // test below.
            const int top = timeWord == "level" ? std::numeric_limits<int>::max() : 2;
            if (rest.empty() || e != std::errc() || p != end || value < 0 || value > top)
                return fail("'" + std::string(timeWord) + "' needs a whole number from 0" +
                            (timeWord == "level" ? std::string() : " to 2"));
            (timeWord == "level" ? header.level : header.difficulty) = value;
            continue;
        }
        const auto [ptr, ec] = ReadNumber(timeWord.data(), timeWord.data() + timeWord.size(), c.time);
        // The finite test matters for NaN, which compares false with everything and would pass
        // both the negative check and the order check.
        if (ec != std::errc() || ptr != timeWord.data() + timeWord.size() || !std::isfinite(c.time) ||
            c.time < 0)
            return fail("'" + Shown(timeWord) + "' is not a time in seconds");
        // Equal times are allowed and keep their file order; Feed relies on times that never
        // decrease.
        if (!out.empty() && c.time < out.back().time)
            return fail("time " + Shown(timeWord) + " is earlier than the line before (" +
                        Number(out.back().time) + ")");

        const std::string_view action = NextWord(rest);
        if (action.empty()) return fail("expected SECONDS ACTION ARG");
        if (action == "down" || action == "up") {
            c.action = action == "down" ? InputCommand::Action::down : InputCommand::Action::up;
            const std::string_view keyWord = NextWord(rest);
            if (keyWord.empty()) return fail("'" + std::string(action) + "' needs a key");
            const auto key = KeyFromName(keyWord);
            if (!key) return fail("unknown key '" + Shown(keyWord) + "' (expected " + KeyList() + ")");
            if (!rest.empty()) return fail("unexpected '" + Shown(rest) + "' after the key");
            c.key = *key;
        } else if (action == "click" || action == "press" || action == "release") {
            c.action = action == "click"   ? InputCommand::Action::click
                       : action == "press" ? InputCommand::Action::press
                                           : InputCommand::Action::release;
            // The whole remainder is the name, inner spaces included, so nothing can follow it on
            // the line except a comment.
            if (rest.empty()) return fail("'" + std::string(action) + "' needs an object name");
            c.name = std::string(rest);
        } else {
            return fail("unknown action '" + Shown(action) +
                        "' (expected down, up, click, press or release)");
        }
        out.push_back(std::move(c));
    }
    return true;
}

InputScript::InputScript(std::string fileName, std::vector<InputCommand> commands)
    : fileName_(std::move(fileName)), commands_(std::move(commands)) {}

// Stops at the first command not yet due. A long frame may apply several: going from 1.0 to 1.1 s
// runs commands at 1.02 and 1.08 together, in order.
void InputScript::Feed(World& world) {
    const double now = useUnscaledTime ? world.time().unscaledTime : world.time().time;
    // Frame times are sums of 1/60 s: allow for their rounding.
    while (next_ < commands_.size() && commands_[next_].time <= now + 1e-6)
        Apply(world, commands_[next_++]);
}

void InputScript::Apply(World& world, const InputCommand& c) {
    if (c.action == InputCommand::Action::down || c.action == InputCommand::Action::up) {
        Input::Of(world).SetKey(c.key, c.action == InputCommand::Action::down);
        return;
    }
    auto* ui = world.system<UiSystem>();
    // The control: an active object of that name that takes pointer events, a shown one first.
    std::vector<Component*> components;
    world.FindObjectsOfType<Component>(components);
    GameObject* control = nullptr;
    for (Component* comp : components) {
        if (comp->gameObject().name() != c.name || !dynamic_cast<PointerTarget*>(comp)) continue;
        // The first match is a fallback for when none is shown; a later shown one replaces it and
        // ends the search. This lets a hidden object share its name with the visible control.
        if (!control) control = &comp->gameObject();
        if (ui && ui->IsShown(comp->gameObject())) {
            control = &comp->gameObject();
            break;
        }
    }
    bool done = false;
    if (control && ui) {
        switch (c.action) {
            case InputCommand::Action::click:
                done = ui->Click(*control);
                break;
            case InputCommand::Action::press:
                done = ui->Press(*control);
                break;
            // Only release can get here, as down and up returned at the top.
            default:
                done = ui->Release(*control);
                break;
        }
    }
    // Listeners hear of a command only once the interface has accepted it, so a failed click is
    // logged but not passed on.
    if (done && onPointerCommand) onPointerCommand(c);
    if (!done)
        Log::Error(fileName_ + ":" + std::to_string(c.line) + ": no shown control named '" + c.name +
                   "' at " + Number(world.time().time) + " s");
}

bool ReadInputScript(const std::string& path, std::vector<InputCommand>& out, InputScriptHeader& header,
                     std::string& error) {
    // A device or a pipe would be read for ever, a folder not at all: only plain files are scripts. The
    // check is on the opened file (not opening a pipe waits for no writer), so it cannot be swapped
    // between the check and the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": cannot read the file";
        return false;
    }
    // The `struct` keyword is needed because a function named stat hides the type.
    struct ::stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = path + ": not a regular file";
        return false;
    }
    // Read at most one byte past the limit, so that a file that grows meanwhile is still bounded.
    std::string text(kMaxInputScriptBytes + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    while (got < text.size()) {
        const ::ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any data came; it is not an error, so try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        // Zero is the end of the file, a negative count a real error. A short positive read just
        // continues the loop.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed) {
        error = path + ": cannot read the file";
        return false;
    }
    // A file of exactly 1048576 bytes passes; one more byte fills the buffer and is refused.
    if (got > kMaxInputScriptBytes) {
        error = path + ": larger than " + std::to_string(kMaxInputScriptBytes / (1024 * 1024)) + " MiB";
        return false;
    }
    // Drops the unused zero bytes of the buffer, which the parser would otherwise read as part of
    // the script.
    text.resize(got);
    return ParseInputScript(text, path, out, header, error);
}

InputScript& InstallInputScript(World& world, const std::string& fileName,
                                std::vector<InputCommand> commands) {
    Input& input = Input::Of(world);
    UiSystem::Of(world);  // added now: no system may be added while the frame runs the systems
    // The world takes ownership, while the input gets a plain pointer to the same object.
    auto* script = world.AddSystem(std::make_unique<InputScript>(fileName, std::move(commands)));
    input.AddFeeder(script);
    return *script;
}

// The script's directives are checked but not applied here. A caller that wants the seed, scene,
// level or difficulty calls ReadInputScript itself and installs the commands with the other
// overload.
bool InstallInputScript(World& world, const std::string& path, std::string& error) {
    std::vector<InputCommand> commands;
    InputScriptHeader header;
    if (!ReadInputScript(path, commands, header, error)) return false;
    InstallInputScript(world, path, std::move(commands));
    return true;
}

}  // namespace platform
