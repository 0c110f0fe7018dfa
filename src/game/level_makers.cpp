/*
 * Builds scenes on demand from their names: a maker registered with the world turns the name into
 * a seed, straight from its digits or by mixing a date, and hands that seed to the level
 * generator. Names it does not recognise are refused, and dated levels get one extra component.
 */
#include "game/level_makers.hpp"

#include <charconv>
#include <chrono>
#include <optional>
#include <string_view>

#include "game/level_generator.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/scene_makers.hpp"

namespace {

// The number after `prefix` in `name`, the whole rest of it.
std::optional<std::uint64_t> NumberAfter(std::string_view name, std::string_view prefix) {
    // "generated-42" gives 42. Nothing after the prefix, a sign, trailing characters as in "42x",
    // or a number too large for 64 bits gives nullopt.
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) return std::nullopt;
    std::uint64_t value = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + prefix.size(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::uint64_t DailySeed(int date) {
    // Days apart give seeds far apart, so that neighbouring days share no early draws.
    std::uint64_t z = static_cast<std::uint64_t>(date) + 0x9e3779b97f4a7c15ULL;
    // Each step can be undone (xor with its own right shift, multiplication by an odd number
    // modulo 2^64), so two different dates never get the same seed.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int TodaysDate() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{today};
    // 7 March 2025 gives 2025 * 10000 + 3 * 100 + 7 = 20250307.
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(ymd.day()));
}

std::string GeneratedSceneName(std::uint64_t seed) {
    return "generated-" + std::to_string(seed);
}

std::string DailySceneName(int date) {
    return "daily-" + std::to_string(date);
}

void InstallLevelMakers(platform::World& world) {
    const std::filesystem::path dataDir = world.dataDir();
    platform::SceneMakers::Of(world).Add([dataDir](std::string_view name, nlohmann::json& scene) {
        std::optional<std::uint64_t> seed = NumberAfter(name, "generated-");
        std::optional<std::uint64_t> date;
        if (!seed) {
            date = name == "daily" ? std::optional<std::uint64_t>(TodaysDate()) : NumberAfter(name, "daily-");
            // Checked before the cast below, so that the date fits an int.
            if (!date || *date > 99991231) return false;
            seed = DailySeed(static_cast<int>(*date));
        }
        scene = GenerateLevel(dataDir, *seed).scene;
        // The level of the day keeps its day's best time, on the object that holds its mission.
        if (date)
            for (nlohmann::json& object : scene["objects"]) {
                if (!object.contains("components")) continue;
                // Only noted here, since push_back inside the loop over the components would
                // invalidate its iterators.
                bool missions = false;
                for (const nlohmann::json& c : object["components"])
                    missions = missions || c.value("type", "") == "MissionsManager";
                if (missions)
                    object["components"].push_back(
                        {{"type", "DailyLevel"}, {"date", static_cast<int>(*date)}});
            }
        return true;
    });
}
