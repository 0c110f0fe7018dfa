#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Integers under text keys, kept in one small file. Every change is written at once and atomically
// (temporary file, flush, rename), so a crash never loses or half-writes progress. A file that cannot
// be read is kept aside as NAME.corrupt and the store starts empty; the game never crashes on it.
class SettingsStore {
  public:
    // An empty path keeps the store in memory only (tests, --store with no file).
    explicit SettingsStore(std::filesystem::path file = {});

    bool HasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    // Set when the file on disk was damaged at start (and moved aside to this path).
    const std::optional<std::filesystem::path>& quarantined() const { return quarantined_; }
    // False when the last write failed (full disk, read-only folder); the values in memory stay.
    bool lastWriteSucceeded() const { return lastWriteOk_; }

    // Called after every change (the trace's "store" events).
    std::function<void(std::string_view key, std::optional<int> value)> onChange;

    // The default place: $XDG_DATA_HOME/evac/settings.json, else ~/.local/share/evac/settings.json.
    static std::filesystem::path DefaultFile();

  private:
    void Read();
    void Write();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    std::optional<std::filesystem::path> quarantined_;
    bool lastWriteOk_ = true;
};

}  // namespace platform
