#include "platform/store/settings_store.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/store/rename_no_replace.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string Errno() {
    return std::strerror(errno);
}

// Holds the advisory lock that orders every read-merge-write of one store file among processes. The
// lock lives on a file of its own beside the store, since the store file itself is replaced by rename.
class StoreLock {
  public:
    explicit StoreLock(const fs::path& target) {
        fs::path lockFile = target;
        lockFile += ".lock";
        fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            error_ = "cannot open the lock file " + lockFile.string() + ": " + Errno();
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error_ = "cannot lock " + lockFile.string() + ": " + Errno();
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

// The file a path names after following symbolic links (a dangling link names its would-be target).
fs::path FollowLinks(const fs::path& file) {
    fs::path p = file;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.lexically_normal();
}
}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) Start();
}

fs::path SettingsStore::DefaultFile() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return fs::path(xdg) / "evac" / "settings.json";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "evac" / "settings.json";
}

std::string SettingsStore::Unusable(const fs::path& file) {
    if (file.empty() || !file.has_filename()) return "names a folder, not a file";
    const fs::path target = FollowLinks(file);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
        if (!S_ISREG(st.st_mode)) return "is not a regular file";
        return {};
    }
    switch (errno) {
        case ENOTDIR:
            return "lies under a file, not a folder";
        case ELOOP:
            return "is a loop of symbolic links";
        case ENAMETOOLONG:
            return "is too long a path";
        default:
            return {};  // missing (made on the first write) or out of reach (kept in memory)
    }
}

void SettingsStore::Start() {
    target_ = FollowLinks(file_);
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        fault_ = "the settings path " + file_.string() +
                 (S_ISDIR(st.st_mode) ? " is a folder" : " is not a file") +
                 "; settings are kept in memory only";
        Log::Error(fault_);
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(target_.parent_path(), ec)) return;  // nothing saved yet; made on first write
    const StoreLock lock(target_);
    // Under the lock no writer is between its temporary file and the rename: any temporary file left is
    // from a game that was killed.
    if (lock.held()) {
        const std::string stem = target_.filename().string() + ".tmp";
        for (const auto& entry : fs::directory_iterator(target_.parent_path(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, stem.size(), stem) == 0) fs::remove(entry.path(), ec);
        }
    }
    Contents c = ReadFile();
    values_ = std::move(c.values);
    if (!c.damaged) return;
    KeepAside(c.reason);
    std::string reason;
    if (!values_.empty() && lock.held() && !WriteFile(values_, reason))
        Log::Error("cannot write settings file " + target_.string() + ": " + reason);
}

SettingsStore::Contents SettingsStore::ReadFile() const {
    Contents c;
    const int fd = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        c.missing = errno == ENOENT;
        if (!c.missing) {
            c.damaged = false;  // unreadable, not damaged: nothing to keep aside, nothing to lose
            Log::Error("cannot read settings file " + target_.string() + ": " + Errno());
        }
        return c;
    }
    std::string text;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && static_cast<unsigned long long>(st.st_size) > kFileLimit) {
        c.damaged = true;
        c.reason = "larger than " + std::to_string(kFileLimit >> 10) + " KB";
        ::close(fd);
        return c;
    }
    char buffer[1 << 14];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kFileLimit) break;
    }
    ::close(fd);
    if (!ok) {
        Log::Error("cannot read settings file " + target_.string());
        return c;
    }
    if (text.size() > kFileLimit) {
        c.damaged = true;
        c.reason = "larger than " + std::to_string(kFileLimit >> 10) + " KB";
        return c;
    }
    try {
        const auto doc = nlohmann::json::parse(text);
        if (!doc.is_object()) {
            c.damaged = true;
            c.reason = "not an object of keys";
            return c;
        }
        for (auto& [key, value] : doc.items()) {
            const bool whole = value.is_number_integer() && !value.is_number_unsigned()
                                   ? value.get<long long>() >= std::numeric_limits<int>::min() &&
                                         value.get<long long>() <= std::numeric_limits<int>::max()
                                   : value.is_number_unsigned() &&
                                         value.get<unsigned long long>() <=
                                             static_cast<unsigned long long>(std::numeric_limits<int>::max());
            if (!whole || key.empty() || key.size() > kKeyLimit) {
                c.damaged = true;
                c.reason = "a value that is not a whole number";
                continue;
            }
            c.values[key] = static_cast<int>(value.get<long long>());
        }
    } catch (const nlohmann::json::exception&) {
        c.damaged = true;
        c.reason = "not valid JSON";
    }
    return c;
}

void SettingsStore::KeepAside(const std::string& reason) {
    // A new name for each damaged file: an earlier copy may be the only record of older progress.
    for (int i = 0; i < 1000; ++i) {
        fs::path aside = target_;
        aside += ".corrupt";
        if (i > 0) aside += "." + std::to_string(i);
        if (RenameNoReplace(target_, aside)) {
            quarantined_ = aside;
            Log::Error("settings file " + target_.string() + " is damaged (" + reason + "); kept as " +
                       aside.string() + ", starting with " +
                       (values_.empty() ? std::string("empty settings") : "its good keys"));
            return;
        }
        if (errno != EEXIST) break;
    }
    Log::Error("settings file " + target_.string() + " is damaged (" + reason +
               ") and cannot be kept aside: " + Errno());
}

bool SettingsStore::WriteFile(const std::map<std::string, int, std::less<>>& values,
                              std::string& reason) const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values)
        doc[k] = v;
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    fs::create_directories(target_.parent_path(), ec);
    // Unique, so that two games never write one temporary file; created readable by its owner only.
    std::string tmp = target_.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot create a temporary file beside it: " + Errno();
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool flushed = written == text.size() && (!flushToDisk_ || ::fsync(fd) == 0);
    if (!flushed) reason = "cannot write the temporary file: " + Errno();
    ::close(fd);
    if (flushed && ::rename(tmp.c_str(), target_.c_str()) == 0) {
        // The rename itself reaches the disk with the folder.
        const int dir =
            flushToDisk_ ? ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
    if (flushed) reason = "cannot replace the file: " + Errno();
    ::unlink(tmp.c_str());
    return false;
}

bool SettingsStore::Flush(std::string& reason) {
    if (!fault_.empty()) {
        reason = fault_;
        return false;
    }
    std::error_code ec;
    fs::create_directories(target_.parent_path(), ec);
    const StoreLock lock(target_);
    if (!lock.held()) {
        reason = lock.error();
        return false;
    }
    // What another game saved since our last look stays, unless this game changed the same key.
    Contents disk = ReadFile();
    std::map<std::string, int, std::less<>> merged =
        clearFirst_ ? decltype(merged){} : std::move(disk.values);
    for (const auto& [key, change] : pending_) {
        switch (change.kind) {
            case Pending::Kind::set:
                merged[key] = change.value;
                break;
            case Pending::Kind::raise: {
                auto it = merged.find(key);
                if (it == merged.end() || it->second < change.value) merged[key] = change.value;
                break;
            }
            case Pending::Kind::erase:
                merged.erase(key);
                break;
        }
    }
    if (!WriteFile(merged, reason)) return false;
    values_ = std::move(merged);
    pending_.clear();
    clearFirst_ = false;
    return true;
}

void SettingsStore::Changed(std::string_view key, std::optional<int> value) {
    if (file_.empty()) {
        if (onChange) onChange(key, value);
        return;
    }
    std::string reason;
    lastWriteOk_ = Flush(reason);
    if (lastWriteOk_) {
        if (onChange) onChange(key, value);
        return;
    }
    Log::Error("cannot write settings file " + file_.string() + ": " + reason);
    if (onWriteFailed) onWriteFailed(key, reason);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : fallback;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    pending_[std::string(key)] = {Pending::Kind::set, value};
    Changed(key, value);
}

void SettingsStore::RaiseInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second < value) values_[std::string(key)] = value;
    const int raised = values_.find(key)->second;
    pending_[std::string(key)] = {Pending::Kind::raise, raised};
    Changed(key, raised);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_[std::string(key)] = {Pending::Kind::erase, 0};
    Changed(key, std::nullopt);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearFirst_ = true;
    Changed("", std::nullopt);
}

}  // namespace platform
