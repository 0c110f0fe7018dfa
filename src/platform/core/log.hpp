#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { info, error };

// The platform log: plain lines, no prefix or time stamp of the game's own. Lines go to standard error
// unless a sink is installed (tests capture them; the app may mirror them into the trace).
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one; an empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

// Collects log lines while it lives; used by tests to check diagnostics.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(LogLevel level, std::string_view text) const;
    int count(LogLevel level, std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace platform
