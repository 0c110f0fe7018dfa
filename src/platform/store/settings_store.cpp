#include "platform/store/settings_store.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace platform {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) Read();
}

fs::path SettingsStore::DefaultFile() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return fs::path(xdg) / "evac" / "settings.json";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "evac" / "settings.json";
}

void SettingsStore::Read() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    bool ok = static_cast<bool>(in) || in.eof();
    std::map<std::string, int, std::less<>> loaded;
    if (ok) {
        try {
            const auto doc = nlohmann::json::parse(buffer.str());
            ok = doc.is_object();
            if (ok) {
                for (auto& [key, value] : doc.items()) {
                    if (!value.is_number_integer() ||
                        value.get<long long>() < std::numeric_limits<int>::min() ||
                        value.get<long long>() > std::numeric_limits<int>::max()) {
                        ok = false;
                        break;
                    }
                    loaded[key] = value.get<int>();
                }
            }
        } catch (const nlohmann::json::exception&) {
            ok = false;
        }
    }
    if (ok) {
        values_ = std::move(loaded);
        return;
    }
    // Keep the damaged file for inspection instead of overwriting it, and start afresh.
    fs::path aside = file_;
    aside += ".corrupt";
    fs::rename(file_, aside, ec);
    quarantined_ = aside;
    Log::Error("settings file " + file_.string() + " is damaged; kept as " + aside.string() +
               ", starting with empty settings");
    values_.clear();
}

void SettingsStore::Write() {
    if (file_.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values_)
        doc[k] = v;
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    lastWriteOk_ = false;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write settings file " + tmp.string());
        return;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool flushed = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!flushed) {
        fs::remove(tmp, ec);
        Log::Error("cannot write settings file " + tmp.string());
        return;
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        fs::remove(tmp, ec);
        Log::Error("cannot replace settings file " + file_.string());
        return;
    }
    lastWriteOk_ = true;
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
    Write();
    if (onChange) onChange(key, value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Write();
    if (onChange) onChange(key, std::nullopt);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    Write();
    if (onChange) onChange("", std::nullopt);
}

}  // namespace platform
