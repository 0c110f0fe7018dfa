#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The event trace: JSON Lines, one event per line, {"frame":N,"time":T,"event":"NAME",...}. Tools and
// tests read it; names of events and fields are a contract.
class Trace {
  public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "-" writes to standard output. Returns false when the file cannot be opened.
    bool Open(const std::string& path);
    // Keeps lines in memory (tests).
    void Capture();
    // False when a line could not be written or the file could not be closed (a full disk): the trace the
    // user asked for is incomplete.
    bool Close();
    bool writeFailed() const { return writeFailed_; }

    bool enabled() const { return file_ != nullptr || capturing_; }
    void SetClock(long frame, double time) {
        frame_ = frame;
        time_ = time;
    }

    // Callers test enabled() first where building the fields costs something.
    void Emit(std::string_view event, nlohmann::json fields = nlohmann::json::object());

    const std::vector<nlohmann::json>& captured() const { return lines_; }
    int Count(std::string_view event) const;
    const nlohmann::json* Last(std::string_view event) const;

  private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    bool writeFailed_ = false;
    bool capturing_ = false;
    long frame_ = 0;
    double time_ = 0.0;
    std::vector<nlohmann::json> lines_;
};

}  // namespace platform
