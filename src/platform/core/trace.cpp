/*
 * Turns each event into one JSON line stamped with the frame and time last given to SetClock, then
 * sends it to an open file, to memory, or to both. A failed write doesn't stop the caller; it sets
 * a flag that Close reports. Count and Last search the lines kept in memory, so they find nothing
 * unless Capture came first.
 */
#include "platform/core/trace.hpp"

#include <cmath>

namespace platform {

Trace::~Trace() {
    Close();
}

bool Trace::Open(const std::string& path) {
    Close();
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    ownsFile_ = file_ != nullptr;
    writeFailed_ = false;
    return file_ != nullptr;
}

void Trace::Capture() {
    capturing_ = true;
}

// Standard output is flushed but left open, since the trace doesn't own it.
bool Trace::Close() {
    if (file_) {
        if (std::fflush(file_) != 0 || std::ferror(file_)) writeFailed_ = true;
        if (ownsFile_ && std::fclose(file_) != 0) writeFailed_ = true;
    }
    file_ = nullptr;
    ownsFile_ = false;
    return !writeFailed_;
}

void Trace::Emit(std::string_view event, nlohmann::json fields) {
    if (!enabled()) return;
    // Keys in a fixed order (frame, time, event, then the event's own) so lines read alike.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = frame_;
    // Millisecond resolution keeps lines short and runs comparable.
    line["time"] = std::round(time_ * 1000.0) / 1000.0;
    line["event"] = event;
    if (fields.is_object())
        for (auto& [k, v] : fields.items())
            line[k] = v;
    if (file_) {
        const std::string text = line.dump();
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
            std::fputc('\n', file_) == EOF || std::fflush(file_) != 0)
            writeFailed_ = true;
    }
    if (capturing_) lines_.push_back(nlohmann::json(line));
}

int Trace::Count(std::string_view event) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l["event"] == event) ++n;
    return n;
}

// The pointer leads into lines_, so a later captured Emit may move the storage and leave it
// dangling.
const nlohmann::json* Trace::Last(std::string_view event) const {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if ((*it)["event"] == event) return &*it;
    return nullptr;
}

}  // namespace platform
