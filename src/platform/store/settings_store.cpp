#include "platform/store/settings_store.hpp"

#include <cctype>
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
#include "platform/core/printable.hpp"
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
        // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock.
        // O_NOFOLLOW makes the open fail when the lock's name is a symbolic link.
        fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            error_ = "cannot open the lock file " + lockFile.string() + ": " + Errno();
            return;
        }
        // A signal can interrupt the wait, which is no failure, so the call is repeated.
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

// The temporary file's name: the store's name, this mark and mkostemp's six characters. A pattern of our
// own, so that clearing stale ones never takes another program's file.
constexpr std::string_view kTempMark = ".evac-tmp-";
constexpr std::size_t kTempRandom = 6;

bool TempSuffix(std::string_view rest) {
    if (rest.size() != kTempRandom) return false;
    for (const char ch : rest)
        if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Whether `name` is a temporary file a game wrote beside `store` and did not rename: ours, or the
// ".tmp.XXXXXX" of earlier versions.
bool OurTemporaryName(const std::string& name, const std::string& store) {
    if (name.compare(0, store.size(), store) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(store.size());
    for (const std::string_view mark : {kTempMark, std::string_view(".tmp.")})
        if (rest.substr(0, mark.size()) == mark && TempSuffix(rest.substr(mark.size()))) return true;
    return false;
}

// Reads `file` into `text`, stopping past `limit` bytes; 0, or the errno of what failed (ENOENT: no file;
// EISDIR or EINVAL for what is not a regular file).
int ReadUpTo(const fs::path& file, std::size_t limit, std::string& text) {
    text.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        text.assign(limit + 1, ' ');  // too large: what is in it does not matter
        return 0;
    }
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > limit) return 0;
    }
}

// Whether the bytes could be a progress store, whole or damaged: empty, a JSON object of plain values,
// or a text that opens as one and is cut short. A file reached through a link that is none of these is
// somebody else's (a mission, a shell profile) and is never set aside or replaced.
bool LooksLikeAStore(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;
    if (text[first] != '{' || text.find('\0') != std::string::npos) return false;
    try {
        const auto doc = nlohmann::json::parse(text);
        for (const auto& [key, value] : doc.items())
            if (value.is_structured()) return false;
        return true;
    } catch (const nlohmann::json::exception&) {
        return true;
    }
}
}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) Start();
}

fs::path SettingsStore::DefaultFile() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty is treated as unset, here and for HOME below.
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
        if (target != file.lexically_normal() && !TargetIsAStore(target))
            return "leads to a file that is not a progress store";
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
        fault_ = "the settings path " + Printable(file_.string(), 80) +
                 (S_ISDIR(st.st_mode) ? " is a folder" : " is not a file") +
                 "; settings are kept in memory only";
        Log::Error(fault_);
        lastFailure_ = fault_;  // told: a write refused for it says nothing more
        return;
    }
    // A link that leads to somebody else's file (a mission, a shell profile) must not make it ours: no
    // lock, no temporary files, no copy aside, no write beside or over it.
    const bool linked = target_ != file_.lexically_normal();
    if (linked && ::stat(target_.c_str(), &st) == 0 && !TargetIsAStore(target_)) {
        fault_ = "the settings path " + Printable(file_.string(), 80) +
                 " leads to a file that is not a progress store; settings are kept in memory only";
        Log::Error(fault_);
        lastFailure_ = fault_;  // told: a write refused for it says nothing more
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(target_.parent_path(), ec)) return;  // nothing saved yet; made on first write
    const StoreLock lock(target_);
    // Under the lock no writer is between its temporary file and the rename: any temporary file of ours
    // left is from a game that was killed. Only regular files of this user by our own name pattern go.
    if (lock.held()) {
        const std::string store = target_.filename().string();
        for (const auto& entry : fs::directory_iterator(target_.parent_path(), ec)) {
            struct stat tmp {};
            if (!OurTemporaryName(entry.path().filename().string(), store) ||
                ::lstat(entry.path().c_str(), &tmp) != 0 || !S_ISREG(tmp.st_mode) ||
                tmp.st_uid != ::geteuid())
                continue;
            fs::remove(entry.path(), ec);
        }
    }
    Contents c = ReadFile();
    values_ = std::move(c.values);
    if (c.unreadable) {
        // The file may hold progress this game cannot see: never write over it.
        fault_ = "cannot read settings file " + Printable(target_.string(), 80) + " (" + c.reason +
                 "); it is left as it is and settings are kept in memory only";
        Log::Error(fault_);
        lastFailure_ = fault_;  // told: a write refused for it says nothing more
        return;
    }
    if (!c.damaged) return;
    if (!KeepAside(c.reason)) return;
    std::string reason;
    if (!values_.empty() && lock.held() && !WriteFile(values_, reason))
        Log::Error("cannot write settings file " + Printable(target_.string(), 80) + ": " + reason);
}

bool SettingsStore::TargetIsAStore(const fs::path& target) {
    std::string text;
    const int error = ReadUpTo(target, kFileLimit, text);
    // Unreadable is told by the store itself; too large for a store is not one.
    return error != 0 || (text.size() <= kFileLimit && LooksLikeAStore(text));
}

SettingsStore::Contents SettingsStore::ReadFile() const {
    Contents c;
    std::string text;
    const int error = ReadUpTo(target_, kFileLimit, text);
    if (error == ENOENT) {
        c.missing = true;
        return c;
    }
    if (error != 0) {
        c.unreadable = true;
        c.reason = std::strerror(error);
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

bool SettingsStore::KeepAside(const std::string& reason) {
    // A new name for each damaged file: an earlier copy may be the only record of older progress.
    for (int i = 0; i < 1000; ++i) {
        fs::path aside = target_;
        aside += ".corrupt";
        if (i > 0) aside += "." + std::to_string(i);
        if (RenameNoReplace(target_, aside)) {
            quarantined_ = aside;
            Log::Error("settings file " + Printable(target_.string(), 80) + " is damaged (" + reason +
                       "); kept as " + Printable(aside.string(), 80) + ", starting with " +
                       (values_.empty() ? std::string("empty settings") : "its good keys"));
            return true;
        }
        if (errno != EEXIST) break;
    }
    // Without a copy aside, writing would lose the damaged file: it stays as it is, and so does every
    // earlier copy (with a thousand of them the folder needs a person's look).
    fault_ = "settings file " + Printable(target_.string(), 80) + " is damaged (" + reason +
             ") and cannot be kept aside (" + Errno() +
             "); it is left as it is and settings are kept in memory only";
    Log::Error(fault_);
    lastFailure_ = fault_;  // told: a write refused for it says nothing more
    return false;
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
    std::string tmp = target_.string() + std::string(kTempMark) + std::string(kTempRandom, 'X');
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
    if (disk.unreadable) {
        // Writing now would replace progress that is there but out of this game's sight.
        reason = "cannot read it (" + disk.reason + "), so it is not written over";
        return false;
    }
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
        lastFailure_.clear();
        if (onChange) onChange(key, value);
        return;
    }
    // Said once: the same failure on every later change is no news to the player.
    if (reason != lastFailure_)
        Log::Error("cannot write settings file " + Printable(file_.string(), 80) + ": " + reason);
    lastFailure_ = reason;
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
    // pending_ has one entry per key, so a later change replaces an earlier unsaved one.
    pending_[std::string(key)] = {Pending::Kind::set, value};
    Changed(key, value);
}

void SettingsStore::RaiseInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second < value) values_[std::string(key)] = value;
    // The larger value is what gets queued: raising to 5 a key that holds 8 queues 8, so an 8 not
    // yet in the file still reaches it.
    const int raised = values_.find(key)->second;
    pending_[std::string(key)] = {Pending::Kind::raise, raised};
    Changed(key, raised);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key causes no write and no callback.
    if (it == values_.end()) return;
    values_.erase(it);
    pending_[std::string(key)] = {Pending::Kind::erase, 0};
    Changed(key, std::nullopt);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    // Earlier unsaved changes are dropped, since they would otherwise be laid over the emptied map
    // and bring their keys back.
    pending_.clear();
    clearFirst_ = true;
    Changed("", std::nullopt);
}

}  // namespace platform
