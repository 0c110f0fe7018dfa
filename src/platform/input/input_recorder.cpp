/*
 * Writes each frame's key changes as timed lines that ParseInputScript can read back. As a feeder,
 * the recorder runs at the start of BeginFrame, when Input still shows the frame before; Feed
 * writes that frame's keys under the time it remembered and then notes the new time. A run must
 * end with Close, which writes the last frame, since no later Feed will.
 */
#include "platform/input/input_recorder.hpp"

#include <memory>

#include "platform/core/world.hpp"

namespace platform {

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::string& path, const InputScriptHeader& header, std::string& error) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = path + ": cannot write the file";
        return false;
    }
    std::fprintf(file_, "# evac input recording: play it back with --input\n");
    if (header.seed) std::fprintf(file_, "seed %llu\n", static_cast<unsigned long long>(*header.seed));
    if (!header.scene.empty()) std::fprintf(file_, "scene %s\n", header.scene.c_str());
    if (header.level) std::fprintf(file_, "level %d\n", *header.level);
    if (header.difficulty) std::fprintf(file_, "difficulty %d\n", *header.difficulty);
    return true;
}

void InputRecorder::WriteLine(double time, const char* action, std::string_view argument) {
    if (!file_) return;
    // Seventeen digits give the time back exactly, so the script applies it in the same frame.
    if (std::fprintf(file_, "%.17g %s %.*s\n", time, action, static_cast<int>(argument.size()),
                     argument.data()) < 0)
        failed_ = true;
}

void InputRecorder::WriteKeys(const Input& input, double time) {
    for (int i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view text = KeyName(key);
        const bool was = held_[static_cast<std::size_t>(i)];
        const bool now = input.GetKey(key);
        // A tap between two frames reads as down and up in one frame: write both, in the order that
        // leads from the state before to the state now.
        const bool down = input.GetKeyDown(key), up = input.GetKeyUp(key);
        // held_ is the state last written, so the lines of one key alternate. A key at rest that
        // went down and up and is not held now gives down, up. If it is held now with up set, it
        // was let go and pressed again, which gives down, up, down.
        if (!was && (down || now)) {
            WriteLine(time, "down", text);
            if (!now || up) WriteLine(time, "up", text);
            if (now && up) WriteLine(time, "down", text);
        } else if (was && (up || !now)) {
            WriteLine(time, "up", text);
            if (now || down) WriteLine(time, "down", text);
            if (!now && down) WriteLine(time, "up", text);
        }
        held_[static_cast<std::size_t>(i)] = now;
    }
}

void InputRecorder::Feed(World& world) {
    // The input still holds the last frame's state: this frame's events are applied after the feeders.
    if (seenFrame_) WriteKeys(Input::Of(world), frameTime_);
    seenFrame_ = true;
    frameTime_ = world.time().unscaledTime;
}

// Anything but click or press is written as release, so key commands must not be passed here.
void InputRecorder::RecordPointerCommand(const InputCommand& command, double time) {
    const char* action = command.action == InputCommand::Action::click   ? "click"
                         : command.action == InputCommand::Action::press ? "press"
                                                                         : "release";
    WriteLine(time, action, command.name);
}

bool InputRecorder::Close(World& world) {
    if (!file_) return !failed_;
    if (seenFrame_) WriteKeys(Input::Of(world), frameTime_);
    // Writes are buffered, so an error may show only at the flush or the close; both results
    // count. With file_ null, a second call writes nothing and returns the same answer.
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

InputRecorder* InstallInputRecorder(World& world, const std::string& path, const InputScriptHeader& header,
                                    std::string& error) {
    auto recorder = std::make_unique<InputRecorder>();
    // Opening comes first, so a path that cannot be written leaves the world without a recorder.
    if (!recorder->Open(path, header, error)) return nullptr;
    Input& input = Input::Of(world);
    InputRecorder* raw = world.AddSystem(std::move(recorder));
    input.AddFeeder(raw);
    return raw;
}

}  // namespace platform
