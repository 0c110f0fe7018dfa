/*
 * Passes each line to one process-wide sink, or to standard error when none is set. LogCapture
 * installs its own sink and puts the previous one back when destroyed, so nested captures must end
 * in reverse order.
 */
#include "platform/core/log.hpp"

#include <cstdio>
#include <vector>

namespace platform {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::info, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (sink()) {
        sink()(level, line);
        return;
    }
    // A string_view need not end in a null character, so its length is given as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink s) {
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return count(level, text) > 0;
}

int LogCapture::count(LogLevel level, std::string_view text) const {
    int n = 0;
    // Only whole lines of the same level match, not parts of a line.
    for (const auto& l : lines_)
        if (l.level == level && l.text == text) ++n;
    return n;
}

}  // namespace platform
