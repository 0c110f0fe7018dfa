#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Integers under text keys, kept in one small file that several game processes may share. Every change
// is written at once and atomically: under an advisory lock (flock on NAME.lock beside the file) the
// file is read again, this store's changes are laid over what is there, and the result goes to a
// temporary file of a unique name in the same folder, is flushed and renamed over the file. So a crash
// never loses or half-writes progress, and two games never undo each other's keys.
// A symbolic link at the path is written through to its target, when that is a progress store (or
// nothing yet); a link to any other file is an error. A file with values that are not whole numbers keeps
// its good keys; the damaged file is kept aside as NAME.corrupt (then NAME.corrupt.1, ..., never over an
// earlier copy). A folder at the path, a file that exists but cannot be read, and a damaged file that
// cannot be kept aside are errors: the store then lives in memory only and the file is never written.
// Stale temporary files are removed only when they carry the store's own name pattern and belong to
// this user. The game never crashes on any of it.
class SettingsStore {
  public:
    // The biggest store file read (bytes); a bigger one counts as damaged.
    static constexpr std::size_t kFileLimit = 1u << 20;
    static constexpr std::size_t kKeyLimit = 200;  // bytes of a key

    // An empty path keeps the store in memory only (tests, --store with no file).
    explicit SettingsStore(std::filesystem::path file = {});

    bool HasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    // Progress that only grows: the key becomes the larger of `value` and what it holds here or in the
    // file (which another game may have raised meanwhile).
    void RaiseInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    // Set when the file on disk was damaged at start (and a copy kept aside at this path).
    const std::optional<std::filesystem::path>& quarantined() const { return quarantined_; }
    // False when the last write failed (full disk, read-only folder); the values in memory stay and go
    // to the file with the next change that can be written.
    bool lastWriteSucceeded() const { return lastWriteOk_; }
    // Why the file is not used at all (a folder at its path, a file that cannot be read, a link to a file
    // that is not a store, a damaged file that cannot be kept aside), or empty.
    const std::string& fault() const { return fault_; }

    // Whether writes wait for the disk (fsync): on by default, against power loss. The order of the
    // temporary file and the rename keeps the file whole for a killed process either way.
    void setFlushToDisk(bool flush) { flushToDisk_ = flush; }

    // Called after every change (the trace's "store" events).
    std::function<void(std::string_view key, std::optional<int> value)> onChange;
    // Called when a change could not be written, with the reason (the trace's "store_failed" events).
    std::function<void(std::string_view key, const std::string& reason)> onWriteFailed;

    // The default place: $XDG_DATA_HOME/evac/settings.json, else ~/.local/share/evac/settings.json.
    static std::filesystem::path DefaultFile();

    // Why `file` can never hold the settings, or empty when it can: it names a folder (or ends in "/"),
    // something that is not a regular file (a device, a pipe), a loop of links, or it lies under
    // something that is not a folder. A file that does not exist yet, or one in a folder this process
    // may not write (the values then stay in memory), is usable. The command line refuses an unusable
    // --store with this reason, where the constructor would quietly keep the store in memory.
    static std::string Unusable(const std::filesystem::path& file);

  private:
    // A change not yet in the file.
    struct Pending {
        enum class Kind { set, raise, erase } kind = Kind::set;
        int value = 0;
    };
    // What a read of the file found.
    struct Contents {
        std::map<std::string, int, std::less<>> values;
        bool damaged = false;
        bool missing = false;
        bool unreadable = false;  // there, but it cannot be read (permissions, an I/O error)
        std::string reason;       // of damage, or why it cannot be read
    };

    void Start();
    Contents ReadFile() const;
    // False (and the store in memory only) when no copy could be made.
    bool KeepAside(const std::string& reason);
    // Whether a file reached through a link may be treated as a progress store (see LooksLikeAStore).
    static bool TargetIsAStore(const std::filesystem::path& target);
    bool WriteFile(const std::map<std::string, int, std::less<>>& values, std::string& reason) const;
    // Merges the pending changes into the file under the lock; false (and `reason`) when it failed.
    bool Flush(std::string& reason);
    void Changed(std::string_view key, std::optional<int> value);

    std::filesystem::path file_;    // as given
    std::filesystem::path target_;  // after symbolic links: the file actually written
    std::map<std::string, int, std::less<>> values_;
    std::map<std::string, Pending, std::less<>> pending_;
    bool clearFirst_ = false;  // DeleteAll not yet in the file
    std::optional<std::filesystem::path> quarantined_;
    std::string fault_;
    bool lastWriteOk_ = true;
    std::string lastFailure_;  // the last write failure told, so that it is told once
    bool flushToDisk_ = true;
};

}  // namespace platform
